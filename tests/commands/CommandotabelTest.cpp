#include "editor/Commandotabel.h"
#include "Commandohulp.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace kurvel::test {
namespace {

std::set<std::string> namen(std::span<const Commando> tabel) {
  std::set<std::string> s;
  for (const Commando& c : tabel) {
    EXPECT_TRUE(s.insert(std::string(c.naam)).second) << "twice in a table: " << c.naam;
    EXPECT_NE(c.uitvoeren, nullptr) << c.naam;
  }
  return s;
}

TEST(Commandotabel, ElkMenuItemHeeftEenCommandoEnElkCommandoEenItem) {
  std::set<std::string> items;
  for (const MenuDef& d : menuIndeling())
    if (d.caption != "-" && !d.submenu)
      items.insert(d.naam);
  // The window's own commands and those its features register.
  Testeditor t;
  std::set<std::string> commandos;
  for (const std::string& n : t.k->menucommandonamen())
    EXPECT_TRUE(commandos.insert(n).second) << "twice: " << n;
  EXPECT_EQ(commandos, items);
}

TEST(Commandotabel, ElkeKnopHeeftEenCommandoEnElkCommandoEenKnop) {
  std::set<std::string> knoppen;
  for (const KnopDef& d : werkbalkIndeling())
    if (d.stijl != KnopStijl::Separator)
      knoppen.insert(d.key);
  EXPECT_EQ(namen(knopcommandos()), knoppen);
}

TEST(Commandotabel, EenNaamZonderCommandoIsEenProgrammeerfout) {
  Testeditor t;
  t.start();
  zetPunten(t, {{1000, 1000}, {2000, 3000}});
  // Separators and submenus are in the layouts but run nothing; a name in
  // neither is a typing error. None of them may pass unnoticed, nor change
  // anything on the way.
  for (const char* naam : {"mntOnbekend", "mntBestandLijn", "mntBestand", "mntOptiesDetail", "", "Nieuw"}) {
    SCOPED_TRACE(naam);
    t.venster.doek.wis();
    t.venster.bedieningslog.clear();
    EXPECT_THROW(t.k->menuKlik(naam), std::logic_error);
    EXPECT_TRUE(t.venster.doek.opdrachten.empty());
    EXPECT_TRUE(t.venster.bedieningslog.empty());
  }
  for (const char* key : {"onbekend", "ln", "h", "UNDO", "", "mntBestandNieuw"}) {
    SCOPED_TRACE(key);
    t.venster.doek.wis();
    t.venster.bedieningslog.clear();
    EXPECT_THROW(t.k->knopKlik(key), std::logic_error);
    EXPECT_TRUE(t.venster.doek.opdrachten.empty());
    EXPECT_TRUE(t.venster.bedieningslog.empty());
  }
  EXPECT_EQ(t.c().grd(), 1);
  EXPECT_EQ(t.ops().versie, 3);
}

} // namespace
} // namespace kurvel::test
