#pragma once
#include "editor/Klikmodus.h"

#include <string>

namespace kurvel {

class Kurvel;

// The modes of the left button that the window's own flags choose: points
// placed on the curve, a rectangle dragged (Rechthoek), a piece's degree
// raised (VerhoogGraad), the curve split where clicked (segment), and after
// Escape points inserted on the pieces (Klikrust).
class Kurvelmodus : public Klikmodus {
public:
  Kurvelmodus(Kurvel& k, std::string hint, bool gewapend) : k_(k), hint_(std::move(hint)), gewapend_(gewapend) {}
  const std::string& hint() const override { return hint_; }
  bool gewapend() const override { return gewapend_; }

protected:
  Kurvel& k_;

private:
  std::string hint_;
  bool gewapend_;
};

class Puntzetmodus : public Kurvelmodus {
public:
  explicit Puntzetmodus(Kurvel& k) : Kurvelmodus(k, "", false) {}
  void klik(float X, float Y, int Shift) override;
};

class Rechthoekmodus : public Kurvelmodus {
public:
  explicit Rechthoekmodus(Kurvel& k)
      : Kurvelmodus(k, gewapendeHint("Rechthoek: sleep met de linkerknop een rechthoek over de kromme"), true) {}
  void klik(float X, float Y, int Shift) override;
};

class Graadmodus : public Kurvelmodus {
public:
  explicit Graadmodus(Kurvel& k)
      : Kurvelmodus(k, gewapendeHint("VerhoogGraad: klik bij de spline waarvan de graad omhoog moet"), true) {}
  void klik(float X, float Y, int Shift) override;
};

class Splitsmodus : public Kurvelmodus {
public:
  explicit Splitsmodus(Kurvel& k)
      : Kurvelmodus(k, gewapendeHint("Splitsen: klik op de kromme waar ze gesplitst moet worden"), true) {}
  void klik(float X, float Y, int Shift) override;
};

class Rustmodus : public Kurvelmodus {
public:
  explicit Rustmodus(Kurvel& k)
      : Kurvelmodus(k, "Punten zetten op de stukken: een klik voegt een punt in de controlepolygoon in", false) {}
  void klik(float X, float Y, int Shift) override;
};

struct Klikmodi {
  explicit Klikmodi(Kurvel& k) : punten(k), rechthoek(k), graad(k), splitsen(k), rust(k) {}
  Puntzetmodus punten;
  Rechthoekmodus rechthoek;
  Graadmodus graad;
  Splitsmodus splitsen;
  Rustmodus rust;
};

} // namespace kurvel
