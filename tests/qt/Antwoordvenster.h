#pragma once
#include "platform/qt/QtHoofdvenster.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kurvel::test {

// The Qt main window with its modal dialogs answered by the test: a message
// box is handed to berichtAntwoord (text, title as it would appear) and a
// file dialog answered by bestandAntwoord (the chosen path, or nothing for
// cancel), the coordinates and export dialogs by coordinaatAntwoord and
// exportAntwoord. Unset, the real dialogs are shown.
class Antwoordvenster : public QtHoofdvenster {
public:
  std::function<void(const std::string& tekst, const std::string& titel)> berichtAntwoord;
  std::function<std::optional<std::string>(bool opslaan, const Bestandsdialoog& cd)> bestandAntwoord;
  std::function<std::optional<Coordinaatteksten>(const Coordinaatteksten& huidig)> coordinaatAntwoord;
  std::function<std::optional<Exportkeuze>(const Exportkeuze& k)> exportAntwoord;
  // The filter the answered file dialog is left with (counted from 1); 0
  // leaves the one it opened with.
  int filterAntwoord = 0;
  // A question box: the index of the button chosen.
  std::function<int(const std::string& tekst, const std::vector<std::string>& knoppen)> keuzeAntwoord;

protected:
  void toonBericht(const std::string& tekst, const std::string& titel) override {
    if (berichtAntwoord)
      berichtAntwoord(tekst, titel);
    else
      QtHoofdvenster::toonBericht(tekst, titel);
  }
  int kiesKnop(const std::string& tekst, const std::string& titel, const std::vector<std::string>& knoppen) override {
    return keuzeAntwoord ? keuzeAntwoord(tekst, knoppen) : QtHoofdvenster::kiesKnop(tekst, titel, knoppen);
  }
  std::optional<std::string> kiesBestand(bool opslaan, const Bestandsdialoog& cd) override {
    if (!bestandAntwoord)
      return QtHoofdvenster::kiesBestand(opslaan, cd);
    if (filterAntwoord)
      gekozenFilter_ = filterAntwoord;
    return bestandAntwoord(opslaan, cd);
  }
  std::optional<Coordinaatteksten> toonCoordinaten(const Coordinaatteksten& huidig) override {
    return coordinaatAntwoord ? coordinaatAntwoord(huidig) : QtHoofdvenster::toonCoordinaten(huidig);
  }
  std::optional<Exportkeuze> toonExportopties(const Exportkeuze& k, const Exportvelden& velden) override {
    return exportAntwoord ? exportAntwoord(k) : QtHoofdvenster::toonExportopties(k, velden);
  }
};

} // namespace kurvel::test
