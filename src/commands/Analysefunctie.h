#pragma once
#include "commands/Analyse.h"
#include "editor/Functie.h"

#include <span>
#include <string>
#include <vector>

namespace kurvel {

class Functieomgeving;
template <class F> struct Commandorij;

// The analysis views (t cursor, construction, weights, curvature comb,
// hodograph) with the status bar's fields of the curve and of the mouse,
// and the t typed into the status bar. The views are drawn over the canvas
// and the t line over the blending panel; the Analyse and Beeld menus'
// commands switch them.
class Analysefunctie : public Functie {
public:
  explicit Analysefunctie(Functieomgeving& k);
  static std::span<const Commandorij<Analysefunctie>> rijen();

  Analyse analyse;
  bool statusbalk = true; // the status bar's fields are shown (on at start)

  // Beeld > Statusbalk: the fields shown or hidden, with the check mark.
  void schakelStatusbalk();
  // The t cursor's steps: the arrow keys, and with Shift the fine ones.
  static constexpr double TStap = 0.01;
  static constexpr double FijneTStap = 0.001;
  // t moved by a step, shown at once.
  void stapT(double stap) { zetT(analyse.t() + stap); }

  void muisOver(float X, float Y) override;
  void stukGeklikt(float X, float Y) override;
  void stukGegrepen(int stuk) override { analyse.zetStuk(stuk); }
  void paneelSleep(float x) override;
  bool tIngevoerd(const std::string& tekst) override;

private:
  // The views over the picture just drawn, and the curve's fields.
  void tekenOverDoek();
  void tekenOverPaneel();
  // Sets t and shows it: the views, the panel and the status bar.
  void zetT(double t);
  void schakel(const char* naam, bool& optie);
  void kamLanger();
  void kamKorter();

  struct Laag : Overlay {
    explicit Laag(Analysefunctie& a, bool paneel) : f(a), opPaneel(paneel) {}
    void teken() override { opPaneel ? f.tekenOverPaneel() : f.tekenOverDoek(); }
    Analysefunctie& f;
    bool opPaneel;
  };

  Functieomgeving& k_;
  Laag doeklaag_{*this, false};
  Laag paneellaag_{*this, true};
  std::vector<Vlakvector> verbindingswerk_; // the status bar's measure of a joint
};

} // namespace kurvel
