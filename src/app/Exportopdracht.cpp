#include "app/Exportopdracht.h"

#include "app/Doekbeeld.h"

#include "editor/Bestandsmeldingen.h"

#include "geometry/Graadverlaging.h"

#include "persistence/Formaten.h"
#include "persistence/Getaltekst.h"
#include "persistence/Krommeinfo.h"

#include "platform/posix/PosixBestandssysteem.h"
#include <algorithm>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <optional>
#include <system_error>

namespace kurvel {

namespace {

// The model's headroom (Coord): record 2 of a split file less this is grd.
constexpr int Rest = 10;

// The highest degree of a piece these commands take: its export takes some
// seconds.
constexpr std::size_t GrootsteGraad = 100000;

// The tolerance's range: from a millionth of a canvas unit (far below what
// any picture shows) to a million units.
constexpr double KleinsteTolerantie = 1e-6;
constexpr double GrootsteTolerantie = 1e6;

// The highest degree --graad brings a piece to or from: lowering from degree
// n takes some n^3 / 3 steps, under a second at this degree.
constexpr int GrootsteDoelgraad = 1000;

constexpr const char* ProbeerHulp = "Probeer 'kurvel --help' voor meer informatie.\n";

struct Exportvraag {
  bool info = false;
  std::string uit;
  std::optional<std::string> tolerantie;
  std::optional<std::string> schaal;
  std::optional<std::string> graad;
  std::vector<std::string> bestanden;
};

std::string volledigPad(const std::string& pad) {
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(pad, ec);
  return ec ? pad : p.lexically_normal().string();
}

Exportuitkomst argumentfout(const std::string& tekst) {
  return {2, "", "kurvel: " + tekst + "\n" + ProbeerHulp};
}

// The formats that take an option, for the messages that name them.
bool neemtSchaal(const Formaat& f) {
  return f.velden.schaal;
}
bool neemtGraad(const Formaat& f) {
  return f.graad;
}
bool elk(const Formaat& /*f*/) {
  return true;
}

// A number in plain decimal notation, a point or a comma before the
// fraction; nothing else may follow it.
std::optional<double> leesGetal(std::string s) {
  std::replace(s.begin(), s.end(), ',', '.');
  double v = 0;
  const char* begin = s.data() + (!s.empty() && s[0] == '+' ? 1 : 0);
  const auto r = std::from_chars(begin, s.data() + s.size(), v);
  if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(v))
    return std::nullopt;
  return v;
}

// The scale of a PNG as the export dialog offers it: 1, 2 or 4, also
// written as the dialog shows it ("2x").
std::optional<int> leesSchaal(std::string s) {
  if (s.size() == 2 && (s[1] == 'x' || s[1] == 'X'))
    s.pop_back();
  if (s == "1" || s == "2" || s == "4")
    return s[0] - '0';
  return std::nullopt;
}

// A degree for --graad: a whole number in plain digits.
std::optional<int> leesGraad(const std::string& s) {
  int v = 0;
  const char* begin = s.data() + (!s.empty() && s[0] == '+' ? 1 : 0);
  const char* eind = s.data() + s.size();
  if (begin == eind || !std::all_of(begin, eind, [](unsigned char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  const auto r = std::from_chars(begin, eind, v);
  if (r.ec != std::errc() || r.ptr != eind)
    return std::nullopt;
  return v;
}

// Every piece of k (the unsplit curve as one) brought to degree doel by the
// minimax lowering, a degree at a time, or raised exactly; rounded once to
// Single with the end points kept bit for bit, so the joints still meet.
// The largest distance between a piece before and after, or nothing when a
// result falls outside the Single range (k is then left as it was).
struct Graadwijziging {
  bool ok = true;
  std::size_t gewijzigd = 0; // pieces whose degree changed
  double afwijking = 0;
};
Graadwijziging breng_op_graad(Kurvelbestand& k, int doel) {
  Graadwijziging w;
  auto breng = [&](std::vector<Punt>& p) {
    if (p.empty() || static_cast<int>(p.size()) == doel + 1)
      return;
    std::vector<double> x, y;
    for (const Punt& q : p) {
      x.push_back(q.X);
      y.push_back(q.Y);
    }
    const std::vector<double> nx = naar_graad_coordinaat(x, doel), ny = naar_graad_coordinaat(y, doel);
    std::vector<Punt> nieuw(nx.size());
    for (std::size_t i = 0; i < nx.size(); ++i) {
      const float fx = static_cast<float>(nx[i]), fy = static_cast<float>(ny[i]);
      if (!std::isfinite(fx) || !std::isfinite(fy))
        w.ok = false;
      nieuw[i] = Punt(fx, fy);
    }
    nieuw.front() = p.front();
    nieuw.back() = p.back();
    std::vector<double> sx, sy;
    for (const Punt& q : nieuw) {
      sx.push_back(q.X);
      sy.push_back(q.Y);
    }
    w.afwijking = std::max(w.afwijking, grootste_afstand(x, y, sx, sy));
    p = std::move(nieuw);
    ++w.gewijzigd;
  };
  Kurvelbestand uit = k;
  if (!uit.gesplitst) {
    breng(uit.punten);
    if (!uit.punten.empty())
      uit.grd = doel;
  } else {
    for (std::size_t s = 0; s < uit.stukken.size(); ++s) {
      breng(uit.stukken[s]);
      uit.graden[s] = static_cast<int>(uit.stukken[s].size()) - 1;
    }
    uit.tabelgrootte = Rest + *std::max_element(uit.graden.begin(), uit.graden.end());
  }
  if (w.ok)
    k = std::move(uit);
  return w;
}

// The tolerance of the report line. A tolerance below what double
// precision can measure at the curve's size was raised to the smallest
// that can be held: the line names both, so the deviation is never read
// against a tolerance that was not used.
std::string tolerantietekst(double gevraagd, const Exportpad& pad) {
  std::string t = "tolerantie " + tekst_getal(gevraagd);
  if (pad.afwijking <= gevraagd)
    return t;
  if (pad.tolerantie > gevraagd) {
    t += " is kleiner dan deze coördinaten toelaten; gebruikt is de kleinste bruikbare, " + tekst_getal(pad.tolerantie);
    if (pad.afwijking <= pad.tolerantie)
      return t;
  }
  return t + "; de afwijking ligt erboven: zo fijn is de kromme niet te benaderen";
}

// Why the output file may not be replaced, as the editor's Bewaren says it;
// empty when it may.
std::string uitvoerfout(Bestandssysteem& fs, const std::string& uit) {
  if (fs.geenGewoonBestand(uit))
    return "Het bestand " + uit +
           " is geen gewoon bestand (een map, een apparaat of een pijp) en wordt niet "
           "overschreven.";
  if (fs.schrijfbeveiligd(uit))
    return "Het bestand " + uit + " is schrijfbeveiligd en wordt niet overschreven.";
  return {};
}

} // namespace

bool is_exportopdracht(const std::vector<std::string>& args) {
  for (const std::string& a : args) {
    if (a == "--")
      return false;
    if (a == "--export" || a == "--info" || a.rfind("--export=", 0) == 0)
      return true;
  }
  return false;
}

Exportuitkomst voer_exportopdracht_uit(const std::vector<std::string>& args, Bestandssysteem& fs,
                                       Beeldvlakken* beeldvlakken) {
  Exportvraag o;
  bool alleenBestanden = false;
  bool heeftExport = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto waarde = [&]() -> std::optional<std::string> {
      if (i + 1 >= args.size())
        return std::nullopt;
      return args[++i];
    };
    if (alleenBestanden) {
      o.bestanden.push_back(a);
    } else if (a == "--") {
      alleenBestanden = true;
    } else if (a == "--info") {
      o.info = true;
    } else if (a == "--export" || a.rfind("--export=", 0) == 0) {
      if (heeftExport)
        return argumentfout("geef --export maar een keer op");
      heeftExport = true;
      std::optional<std::string> v = a == "--export" ? waarde() : std::optional(a.substr(9));
      if (!v || v->empty())
        return argumentfout("--export vraagt een uitvoerbestand");
      o.uit = *v;
    } else if (a == "--tolerantie" || a.rfind("--tolerantie=", 0) == 0) {
      std::optional<std::string> v = a == "--tolerantie" ? waarde() : std::optional(a.substr(13));
      if (!v)
        return argumentfout("--tolerantie vraagt een getal");
      o.tolerantie = *v;
    } else if (a == "--schaal" || a.rfind("--schaal=", 0) == 0) {
      std::optional<std::string> v = a == "--schaal" ? waarde() : std::optional(a.substr(9));
      if (!v)
        return argumentfout("--schaal vraagt 1, 2 of 4");
      o.schaal = *v;
    } else if (a == "--graad" || a.rfind("--graad=", 0) == 0) {
      std::optional<std::string> v = a == "--graad" ? waarde() : std::optional(a.substr(8));
      if (!v)
        return argumentfout("--graad vraagt een geheel getal");
      o.graad = *v;
    } else if (a.size() > 1 && a[0] == '-') {
      return argumentfout("onbekende optie '" + a + "'");
    } else {
      o.bestanden.push_back(a);
    }
  }
  if (o.info && heeftExport)
    return argumentfout("--info en --export gaan niet samen");
  if (o.bestanden.size() != 1)
    return argumentfout(o.bestanden.empty() ? "geef een kurvelbestand op" : "geef precies een kurvelbestand op");
  if (o.info && o.tolerantie)
    return argumentfout("--tolerantie hoort bij --export");
  if (o.info && o.schaal)
    return argumentfout("--schaal hoort bij --export naar een " + extensielijst(neemtSchaal) + "-bestand");
  if (o.info && o.graad)
    return argumentfout("--graad hoort bij --export naar een " + extensielijst(neemtGraad) + "-bestand");

  Exportopties opties;
  const Formaat* soort = nullptr;
  int schaal = 1;
  std::optional<int> graad;
  if (heeftExport) {
    soort = formaat_van_pad(o.uit);
    if (!soort)
      return argumentfout("het uitvoerbestand '" + o.uit + "' moet eindigen op " + extensielijst(elk));
    if (o.schaal) {
      // A vector file or a table has no pixels: a scale asked for there
      // would be dropped without a word, so it is refused.
      if (!soort->velden.schaal)
        return argumentfout("--schaal hoort bij een export naar een " + extensielijst(neemtSchaal) + "-bestand");
      const std::optional<int> s = leesSchaal(*o.schaal);
      if (!s)
        return argumentfout("de schaal '" + *o.schaal + "' kan niet; kies 1, 2 of 4");
      schaal = *s;
    }
    if (o.tolerantie) {
      const std::optional<double> t = leesGetal(*o.tolerantie);
      if (!t)
        return argumentfout("de tolerantie '" + *o.tolerantie + "' is geen getal");
      if (*t < KleinsteTolerantie || *t > GrootsteTolerantie)
        return argumentfout("de tolerantie moet tussen " + tekst_double(KleinsteTolerantie) + " en " +
                            tekst_double(GrootsteTolerantie) + " liggen");
      opties.tolerantie = *t;
    }
    if (o.graad) {
      // Only a curve file holds pieces of any degree; the other forms would
      // drop the lowering or redo it their own way.
      if (!soort->graad)
        return argumentfout("--graad hoort bij een export naar een " + extensielijst(neemtGraad) + "-bestand");
      graad = leesGraad(*o.graad);
      if (!graad || *graad < 1 || *graad > GrootsteDoelgraad)
        return argumentfout("de graad '" + *o.graad + "' kan niet; kies een geheel getal van 1 tot en met " +
                            std::to_string(GrootsteDoelgraad));
    }
  }

  // Read and checked as the editor's Open command does, with its messages.
  const std::string in = volledigPad(o.bestanden.front());
  if (heeftExport) {
    // Never replace the curve file by its own export.
    std::error_code ec;
    if (std::filesystem::equivalent(in, volledigPad(o.uit), ec) && !ec)
      return argumentfout("het uitvoerbestand is het kurvelbestand zelf");
    // Refused before any work, as the window refuses the same file.
    if (const std::string fout = uitvoerfout(fs, volledigPad(o.uit)); !fout.empty())
      return {1, "", fout + "\n"};
  }
  Inlezing gelezen = lees_kromme(fs, in, Rest);
  if (!gelezen.ok())
    return {1, "", gelezen.fout + "\n"};
  Kurvelbestand& inhoud = gelezen.inhoud;
  std::string notities; // what a drawing's import left out, for standard error
  for (const std::string& m : gelezen.meldingen)
    notities += m + "\n";
  // A drawing that came in incomplete says so, whatever is made of it.
  auto metNotities = [&notities](Exportuitkomst u) {
    u.fouten = notities + u.fouten;
    return u;
  };

  // A file may hold far higher degrees than the editor builds; beyond this
  // the approximation and the measures would take minutes.
  for (const std::vector<Punt>& stuk : stukken_van(inhoud))
    if (stuk.size() > GrootsteGraad + 1)
      return {1, "",
              "Het bestand " + in + " heeft een stuk van graad " + std::to_string(stuk.size() - 1) +
                  "; exporteren en samenvatten kan tot graad " + std::to_string(GrootsteGraad) + ".\n"};

  if (o.info)
    return metNotities({0, infotekst(krommeinfo(inhoud, Rest)), ""});

  std::string verslag;
  if (graad) {
    for (const std::vector<Punt>& stuk : stukken_van(inhoud))
      if (stuk.size() > static_cast<std::size_t>(GrootsteDoelgraad) + 1)
        return metNotities({1, "",
                            "Het bestand " + in + " heeft een stuk van graad " + std::to_string(stuk.size() - 1) +
                                "; --graad kan verlagen vanaf hoogstens graad " + std::to_string(GrootsteDoelgraad) +
                                ".\n"});
    const Graadwijziging w = breng_op_graad(inhoud, *graad);
    if (!w.ok)
      return metNotities({1, "",
                          "De kromme van " + in + " valt op graad " + std::to_string(*graad) +
                              " buiten het bereik van de coördinaten; er is niets geschreven.\n"});
    verslag = std::to_string(w.gewijzigd) + (w.gewijzigd == 1 ? " stuk" : " stukken") + " naar graad " +
              std::to_string(*graad) + " gebracht; grootste afwijking " + tekst_double(w.afwijking) + "\n";
  }
  const std::vector<std::vector<Punt>> stukken = stukken_van(inhoud);
  std::string tekst;
  if (!soort->schrijf) {
    // The canvas picture. An empty curve gives the empty canvas, as SVG and
    // PDF give an empty page: a batch of files exports whole. A drawing is
    // shown fitted, as Importeren shows it.
    const std::unique_ptr<Beeldvlak> vlak = beeldvlakken ? beeldvlakken->maak(schaal) : nullptr;
    if (!vlak)
      return {1, "", std::string(GeenDoekbeeld) + "\n"};
    const Doekbeelduitkomst b = teken_doekbeeld(*vlak, inhoud, gelezen.formaat->importeer, beeldinstellingen(fs), in);
    if (!b.png)
      return metNotities({1, "", b.fout + "\n"});
    tekst.assign(b.png->begin(), b.png->end());
  } else {
    Exportuitvoer e = soort->schrijf({inhoud, stukken, opties, 0});
    tekst = std::move(e.tekst);
    if (e.benadering && e.benadering->benaderdeStukken > 0) {
      const Exportpad& pad = *e.benadering;
      auto stukken = [](std::size_t n, const char* enkel, const char* meer) {
        return std::to_string(n) + (n == 1 ? enkel : meer);
      };
      verslag = stukken(pad.benaderdeStukken, " stuk", " stukken") + " van graad boven 3 benaderd door " +
                stukken(pad.kubischeStukken, " kubisch stuk", " kubische stukken") + "; grootste afwijking " +
                tekst_double(pad.afwijking) + " (" + tolerantietekst(opties.tolerantie, pad) + ")\n";
    }
  }
  const std::string uit = volledigPad(o.uit);
  // Again just before the write: the file may have changed meanwhile.
  if (const std::string fout = uitvoerfout(fs, uit); !fout.empty())
    return {1, "", fout + "\n"};
  const Schrijfresultaat w = fs.vervangBestand(uit, std::vector<std::uint8_t>(tekst.begin(), tekst.end()), true);
  if (!w.ok)
    return metNotities({1, "", schrijfmelding(w) + "\n"});
  return metNotities({0, verslag, ""});
}

int draai_exportopdracht(const std::vector<std::string>& args, Beeldvlakken* beeldvlakken) {
  // Past a file size limit (ulimit -f) the write fails with EFBIG and is
  // reported, instead of the signal ending the program.
  std::signal(SIGXFSZ, SIG_IGN);
  PosixBestandssysteem fs;
  Exportuitkomst u;
  try {
    u = voer_exportopdracht_uit(args, fs, beeldvlakken);
  } catch (const std::bad_alloc&) {
    // Everything the command built is given back on the way here; a file
    // is replaced only once it is written whole, so the earlier one stays.
    std::fputs("kurvel: onvoldoende geheugen voor deze opdracht; er is niets geschreven.\n", stderr);
    return 1;
  }
  // What --info prints is its result: a standard output that cannot take
  // it (a full disk, a closed pipe) is a failure, not a success.
  if (!u.uitvoer.empty() && (std::fputs(u.uitvoer.c_str(), stdout) < 0 || std::fflush(stdout) != 0)) {
    const int fout = errno;
    std::fputs(u.fouten.c_str(), stderr);
    std::fprintf(stderr, "kurvel: de uitvoer kan niet geschreven worden: %s\n", std::strerror(fout));
    return 1;
  }
  std::fputs(u.fouten.c_str(), stderr);
  return u.status;
}

} // namespace kurvel
