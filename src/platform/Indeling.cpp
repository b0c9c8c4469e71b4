#include "platform/Indeling.h"

#include <algorithm>
#include <functional>

namespace kurvel {

namespace {

std::vector<KnopDef>& knoppen() {
  static std::vector<KnopDef> k;
  return k;
}

} // namespace

const std::vector<KnopDef>& werkbalkIndeling() {
  return knoppen();
}

void registreerWerkbalk(const std::vector<KnopDef>& nieuw) {
  knoppen().insert(knoppen().end(), nieuw.begin(), nieuw.end());
}

namespace {

std::vector<MenuDef>& rijen() {
  static std::vector<MenuDef> r;
  return r;
}

std::vector<MenuDef>& geordend() {
  static std::vector<MenuDef> g;
  return g;
}

// Each menu followed by its items, each item by its own submenu's.
void voegKinderenToe(const std::vector<MenuDef>& alle, std::string_view ouder, std::vector<MenuDef>& uit) {
  std::vector<const MenuDef*> kinderen;
  for (const MenuDef& d : alle)
    if (d.ouder == ouder)
      kinderen.push_back(&d);
  // Items of one place keep the order they were registered in. A plain sort
  // on both keys: a stable sort takes its spare buffer from the nothrow
  // operator new, which a program that replaces only the plain new and
  // delete (as the allocation tests do) would free with the wrong one.
  std::sort(kinderen.begin(), kinderen.end(), [](const MenuDef* a, const MenuDef* b) {
    return a->plaats != b->plaats ? a->plaats < b->plaats : std::less<const MenuDef*>()(a, b);
  });
  for (const MenuDef* d : kinderen) {
    uit.push_back(*d);
    if (d->submenu)
      voegKinderenToe(alle, d->naam, uit);
  }
}

} // namespace

const std::vector<MenuDef>& menuIndeling() {
  return geordend();
}

void registreerMenurijen(const std::vector<MenuDef>& nieuw) {
  rijen().insert(rijen().end(), nieuw.begin(), nieuw.end());
  std::vector<MenuDef> g;
  voegKinderenToe(rijen(), "", g);
  geordend() = std::move(g);
}

} // namespace kurvel
