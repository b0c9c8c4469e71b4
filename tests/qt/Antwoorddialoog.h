#pragma once
#include "platform/qt/QtInstellingenvenster.h"

#include <functional>
#include <optional>

namespace kurvel::test {

// The Qt settings dialog with its colour dialog answered by the test
// (kleurAntwoord: the chosen colour 0x00BBGGRR, or nothing for cancel), and
// bijModaal run inside a modal showing once its event loop has started; the
// dialog closes afterwards unless bijModaal closed it. Unset, the real
// colour dialog is shown and a modal showing waits for the user.
class Antwoorddialoog : public QtInstellingenvenster {
public:
  using QtInstellingenvenster::QtInstellingenvenster;

  std::function<std::optional<Kleur>()> kleurAntwoord;
  std::function<void(QtInstellingenvenster&)> bijModaal;

protected:
  std::optional<Kleur> kiesKleur() override {
    return kleurAntwoord ? kleurAntwoord() : QtInstellingenvenster::kiesKleur();
  }
  void modaalGeopend() override {
    if (!bijModaal)
      return;
    bijModaal(*this);
    if (isVisible())
      sluit();
  }
};

} // namespace kurvel::test
