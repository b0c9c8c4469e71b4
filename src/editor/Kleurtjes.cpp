#include "editor/Kleurtjes.h"

#include "editor/Decimaaltekst.h"

#include "editor/Bestandsmeldingen.h"

#include "editor/Kurvel.h"
#include "geometry/Afronding.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace kurvel {

namespace {

constexpr int EersteRecord = 1;
constexpr int LaatsteRecord = 8;

bool geldigRecord(int n) {
  return n >= EersteRecord && n <= LaatsteRecord;
}

} // namespace

Kleurtjes::Kleurtjes(Kurvel& kurvel, Instellingenvenster& venster, Bestandssysteem& fs)
    : kurvel_(kurvel), venster_(venster) {
  venster_.zetLuisteraar(this);
  const std::string map = fs.instellingenMap();
  if (map.empty()) {
    // No directory of the user's own: nothing is written anywhere, and the
    // settings hold until the program ends.
    file_bestaat = false;
    kurvel_.berichtZonderTitel(mapmelding(fs.mapFout()) + " De instellingen gelden alleen tot het programma afsluit.");
    return;
  }
  bestand = map + "/kurvel";
  file_bestaat = fs.FileExists(bestand);
  if (!file_bestaat)
    kurvel_.berichtZonderTitel("File: " + bestand +
                               " wordt aangemaakt nu. Vergeet het instellingen formulier niet te initialiseren...");
  fd = fs.openRecordbestand(bestand);
  // Without a file the editor still runs: every record reads 0 and changes
  // hold until the program ends. The user is told, since the message above
  // promised a file.
  if (!fd)
    kurvel_.berichtZonderTitel("File: " + bestand +
                               " kan niet geopend of aangemaakt worden. De instellingen gelden alleen tot het "
                               "programma afsluit.");
}

Kleurtjes::~Kleurtjes() {
  venster_.zetLuisteraar(nullptr);
}

std::int32_t Kleurtjes::leesRecord(int n) {
  if (!geldigRecord(n))
    return 0;
  if (ongeschreven_[static_cast<std::size_t>(n)])
    return *ongeschreven_[static_cast<std::size_t>(n)];
  if (!fd)
    return 0;
  return fd->lees(n);
}

void Kleurtjes::schrijfRecord(int n, std::int32_t waarde) {
  if (!geldigRecord(n))
    return;
  auto& onthouden = ongeschreven_[static_cast<std::size_t>(n)];
  if (fd && fd->schrijf(n, waarde))
    onthouden.reset();
  else
    onthouden = waarde;
}

void Kleurtjes::toonModaal() {
  venster_.toonModaal();
}
void Kleurtjes::toon() {
  venster_.toon();
}
void Kleurtjes::Unload() {
  venster_.sluit();
}

Kleurtjes::Kleurknop Kleurtjes::kleurknop(const std::string& naam) {
  if (naam == "Datakleur")
    return {&kurvel_.Datakleur, 1};
  if (naam == "Kromme")
    return {&kurvel_.krommekleur, 2};
  if (naam == "Control")
    return {&kurvel_.controlkleur, 3};
  if (naam == "DKKleur")
    return {&kurvel_.doekkleur, 4};
  if (naam == "Lijn")
    return {&kurvel_.lijnkleur, 5};
  if (naam == "Rechthoek")
    return {&kurvel_.splinekleur, 8};
  return {nullptr, 0};
}

void Kleurtjes::toonStalen() {
  for (const char* naam : Kleurknoppen)
    venster_.toonKleur(naam, *kleurknop(naam).veld);
}

void Kleurtjes::Load() {
  venster_.setText(Tekstvak::Straal, std::to_string(kurvel_.Straal));
  venster_.setText(Tekstvak::bern, std::to_string(kurvel_.berngrootte));
  toonStalen();
}

void Kleurtjes::knopKlik(const std::string& naam) {
  if (naam == "Exit") {
    // Applies what the boxes hold; a box's own Validate writes its record.
    kurvel_.Straal = getalIn(Tekstvak::Straal);
    kurvel_.berngrootte = getalIn(Tekstvak::bern);
    Unload();
    return;
  }
  if (naam == "Standaardwaarden") {
    kiesStandaardwaarden();
    return;
  }
  kiesKleur(naam);
}

void Kleurtjes::pasKleurToe(const std::string& naam, Kleur kleur) {
  const Kleurknop knop = kleurknop(naam);
  *knop.veld = kleur;
  venster_.toonKleur(naam, kleur);
  if (knop.record == 4) {
    kurvel_.Doek.setBackColor(kleur);
    kurvel_.meng.setBackColor(kleur);
    kurvel_.venster.Refresh();
  } else {
    kurvel_.Doek.Refresh();
    // The panel shows data points and the curve colour as well.
    if (knop.record == 1 || knop.record == 2)
      kurvel_.meng.Refresh();
  }
  schrijfRecord(knop.record, static_cast<std::int32_t>(kleur));
}

void Kleurtjes::kiesKleur(const std::string& naam) {
  const Kleurknop knop = kleurknop(naam);
  if (!knop.veld)
    return;
  // The dialog opens at the colour the button stands for.
  std::optional<Kleur> gekozen = venster_.ShowColor(*knop.veld);
  if (!gekozen)
    return; // cancelled: nothing changes, nothing is written
  pasKleurToe(naam, *gekozen);
}

void Kleurtjes::kiesStandaardwaarden() {
  // As if the user chose each value in turn: every colour with its repaint
  // and record, then both boxes as when the focus leaves them.
  for (const auto& [naam, kleur] : Standaardkleuren)
    pasKleurToe(naam, kleur);
  venster_.setText(Tekstvak::Straal, std::to_string(StandaardStraal));
  Validate(Tekstvak::Straal);
  venster_.setText(Tekstvak::bern, std::to_string(StandaardBerngrootte));
  Validate(Tekstvak::bern);
}

std::int32_t Kleurtjes::getalIn(Tekstvak vak) const {
  return naarGetal(metDecimaalpunt(venster_.Text(vak)));
}

void Kleurtjes::pasStraalToe() {
  kurvel_.Straal = getalIn(Tekstvak::Straal);
  kurvel_.Doek.Refresh();
}

void Kleurtjes::pasBerngrootteToe() {
  kurvel_.berngrootte = getalIn(Tekstvak::bern);
  // A panel on the canvas has the old size: take it off; switched on again
  // it takes the new one.
  if (kurvel_.mengstat) {
    kurvel_.mengstat = false;
    kurvel_.teken_meng();
  }
}

void Kleurtjes::KeyPress(Tekstvak vak, int toets) {
  if (toets != 13)
    return; // other keys belong to the text box
  if (vak == Tekstvak::Straal)
    pasStraalToe();
  else
    pasBerngrootteToe();
}

void Kleurtjes::Validate(Tekstvak vak) {
  if (vak == Tekstvak::Straal) {
    pasStraalToe();
    schrijfRecord(6, kurvel_.Straal);
  } else {
    pasBerngrootteToe();
    schrijfRecord(7, kurvel_.berngrootte);
  }
}

namespace {

bool isDecimaal(char ch) {
  return ch >= '0' && ch <= '9';
}

int cijferwaarde(char ch) {
  if (ch >= '0' && ch <= '9')
    return ch - '0';
  if (ch >= 'a' && ch <= 'f')
    return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F')
    return ch - 'A' + 10;
  return 99;
}

std::int32_t begrensd(double waarde) {
  return naarLong(waarde);
}

// Digits in base 16 or 8 after the prefix; the first other character ends
// them. Any value beyond 32 bits is clamped, so the sum saturates early.
std::int32_t leesGrondtal(const std::string& s, std::size_t& pos, int grondtal) {
  constexpr std::uint64_t plafond = std::uint64_t{1} << 40;
  std::uint64_t waarde = 0;
  for (; pos < s.size(); ++pos) {
    int cijfer = cijferwaarde(s[pos]);
    if (cijfer >= grondtal)
      break;
    waarde = waarde * static_cast<std::uint64_t>(grondtal) + static_cast<std::uint64_t>(cijfer);
    if (waarde > plafond)
      waarde = plafond;
  }
  return begrensd(static_cast<double>(waarde));
}

} // namespace

std::optional<double> getalwaarde(const std::string& tekst, bool* heleTekst) {
  // Blanks, tabs and line feeds count nowhere, so "1 2" is 12.
  std::string s;
  s.reserve(tekst.size());
  for (char ch : tekst)
    if (ch != ' ' && ch != '\t' && ch != '\n')
      s.push_back(ch);

  if (heleTekst)
    *heleTekst = false;
  if (s.size() >= 2 && s[0] == '&') {
    if (s[1] != 'H' && s[1] != 'h' && s[1] != 'O' && s[1] != 'o')
      return std::nullopt;
    std::size_t pos = 2;
    const double waarde = leesGrondtal(s, pos, s[1] == 'H' || s[1] == 'h' ? 16 : 8);
    if (heleTekst)
      *heleTekst = pos == s.size() && pos > 2;
    return waarde;
  }

  // Decimal: [sign] digits [. digits] [E|e|D|d [sign] digits].
  std::size_t pos = 0;
  bool negatief = false;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-'))
    negatief = s[pos++] == '-';
  std::string geheel, breuk;
  while (pos < s.size() && isDecimaal(s[pos]))
    geheel.push_back(s[pos++]);
  if (pos < s.size() && s[pos] == '.') {
    ++pos;
    while (pos < s.size() && isDecimaal(s[pos]))
      breuk.push_back(s[pos++]);
  }
  if (geheel.empty() && breuk.empty())
    return std::nullopt; // no number

  // An exponent counts only with at least one digit; "2e" is 2. Its value is
  // capped far beyond any double, so a long run of digits cannot overflow.
  long exponent = 0;
  if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e' || s[pos] == 'D' || s[pos] == 'd')) {
    std::size_t p = pos + 1;
    bool expNegatief = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-'))
      expNegatief = s[p++] == '-';
    if (p < s.size() && isDecimaal(s[p])) {
      for (; p < s.size() && isDecimaal(s[p]); ++p)
        exponent = std::min(exponent * 10 + (s[p] - '0'), 100000L);
      if (expNegatief)
        exponent = -exponent;
      pos = p;
    }
  }
  if (heleTekst)
    *heleTekst = pos == s.size();

  // The decimal text is read into the nearest double (independent of the
  // user's locale); naarGetal rounds it to a whole number with ties to even.
  std::string getal =
      std::string(negatief ? "-" : "") + (geheel.empty() ? "0" : geheel) + "." + breuk + "e" + std::to_string(exponent);
  double waarde = 0;
  auto [einde, fout] = std::from_chars(getal.data(), getal.data() + getal.size(), waarde);
  (void)einde;
  if (fout == std::errc::result_out_of_range) {
    // Too large or too small for a double: find out which from the place of
    // the first significant digit.
    std::size_t eersteGeheel = geheel.find_first_not_of('0');
    long grootte;
    if (eersteGeheel != std::string::npos) {
      grootte = static_cast<long>(geheel.size() - eersteGeheel) + exponent;
    } else {
      std::size_t eersteBreuk = breuk.find_first_not_of('0');
      if (eersteBreuk == std::string::npos)
        return 0.0;
      grootte = exponent - static_cast<long>(eersteBreuk);
    }
    if (grootte <= 0)
      return 0.0;
    waarde = negatief ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
  } else if (fout != std::errc()) {
    return std::nullopt;
  }
  return waarde;
}

std::int32_t naarGetal(const std::string& tekst) {
  return begrensd(getalwaarde(tekst, nullptr).value_or(0));
}

} // namespace kurvel
