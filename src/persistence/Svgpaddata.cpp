/*
 * Turns path data into calls on a Padontvanger in one forward pass. Lezer cuts the text into
 * command letters, numbers and arc flags, while lees_paddata keeps the current point, the
 * subpath's start and the last control point, which it needs to make commands absolute. A command
 * is delivered only once its arguments have all parsed, so after an error the receiver holds whole
 * commands and nothing of the broken one.
 */
#include "persistence/Svgpaddata.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace kurvel {

namespace {

bool isSpatie(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// A cursor over text it does not own. A failed getal or vlag skips whitespace at most, so i_ still
// stands at the token that broke the grammar.
class Lezer {
public:
  explicit Lezer(std::string_view d) : d_(d) {}

  void slaOver() {
    while (i_ < d_.size() && isSpatie(d_[i_]))
      ++i_;
  }
  // Takes one comma at most: in "1,,2" the second stays behind and the next read fails on it.
  void scheiding() {
    slaOver();
    if (i_ < d_.size() && d_[i_] == ',') {
      ++i_;
      slaOver();
    }
  }
  bool eind() {
    slaOver();
    return i_ >= d_.size();
  }
  // Judges by the first character alone; a lone "-" passes here and is refused by getal.
  bool volgtGetal() {
    slaOver();
    if (i_ >= d_.size())
      return false;
    const char c = d_[i_];
    return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+';
  }
  // Has no bounds check: call it only after eind() returned false, which also skipped the
  // whitespace before the letter.
  char commando() { return d_[i_++]; }

  // A number of the grammar, as the nearest double; nullopt when the
  // grammar breaks or the value is not finite.
  std::optional<double> getal() {
    slaOver();
    std::size_t b = i_;
    if (b < d_.size() && (d_[b] == '+' || d_[b] == '-'))
      ++b;
    // Digits on both sides of the dot count together, so "5." and ".5" pass and "." fails. A
    // second dot ends the number: "1.5.5-2" gives 1.5, .5 and -2.
    std::size_t j = b, cijfers = 0;
    while (j < d_.size() && d_[j] >= '0' && d_[j] <= '9')
      ++j, ++cijfers;
    if (j < d_.size() && d_[j] == '.') {
      ++j;
      while (j < d_.size() && d_[j] >= '0' && d_[j] <= '9')
        ++j, ++cijfers;
    }
    if (cijfers == 0)
      return std::nullopt;
    // An e without digits after it is not part of the number: "1e" reads as 1, and the e is then
    // refused as a command.
    if (j < d_.size() && (d_[j] == 'e' || d_[j] == 'E')) {
      std::size_t k = j + 1;
      if (k < d_.size() && (d_[k] == '+' || d_[k] == '-'))
        ++k;
      const std::size_t exp = k;
      while (k < d_.size() && d_[k] >= '0' && d_[k] <= '9')
        ++k;
      if (k > exp)
        j = k;
    }
    // from_chars takes no leading +.
    const char* begin = d_.data() + (d_[i_] == '+' ? i_ + 1 : i_);
    double v = 0;
    const auto r = std::from_chars(begin, d_.data() + j, v);
    // A value out of range, such as 1e999, fails here, before i_ has moved.
    if (r.ec != std::errc() || r.ptr != d_.data() + j || !std::isfinite(v))
      return std::nullopt;
    i_ = j;
    scheiding();
    return v;
  }

  // An arc flag: a single 0 or 1, which needs no separator after it.
  std::optional<bool> vlag() {
    slaOver();
    if (i_ >= d_.size() || (d_[i_] != '0' && d_[i_] != '1'))
      return std::nullopt;
    // One character only, so "011" gives the flags 0 and 1 and leaves the last 1 for x.
    const bool v = d_[i_++] == '1';
    scheiding();
    return v;
  }

private:
  std::string_view d_;
  std::size_t i_ = 0;
};

} // namespace

bool lees_paddata(std::string_view d, Padontvanger& o) {
  Lezer l(d);
  Vlakvector huidig, begin;
  // The control point a following S or T reflects, when the command before
  // was of its kind.
  std::optional<Vlakvector> laatsteCubisch, laatsteKwadratisch;
  char cmd = 0;
  bool eerste = true;
  while (!l.eind()) {
    if (l.volgtGetal()) {
      // More numbers repeat the command; after a move they are lines.
      if (cmd == 0 || cmd == 'Z' || cmd == 'z')
        return false;
      if (cmd == 'M')
        cmd = 'L';
      else if (cmd == 'm')
        cmd = 'l';
    } else {
      cmd = l.commando();
      if (std::string_view("MmLlHhVvCcSsQqTtAaZz").find(cmd) == std::string_view::npos)
        return false;
    }
    // Path data must open with a move; blank data never gets here and counts as valid.
    if (eerste && cmd != 'M' && cmd != 'm')
      return false;
    eerste = false;
    // Lower case letters come after upper case in ASCII, so this one comparison finds the relative
    // commands.
    const bool rel = cmd >= 'a';
    const char C = static_cast<char>(rel ? cmd - 'a' + 'A' : cmd);
    // Adds to huidig, which the cases change only after their last argument: from 10 10, "c1 0 2 0
    // 3 0" gives 11 10, 12 10 and 13 10.
    auto punt = [&]() -> std::optional<Vlakvector> {
      const auto x = l.getal();
      if (!x)
        return std::nullopt;
      const auto y = l.getal();
      if (!y)
        return std::nullopt;
      // Relative coordinates are added in double precision; the sum is
      // rounded to a Single only once, where the piece is stored.
      return rel ? Vlakvector{huidig.x + *x, huidig.y + *y} : Vlakvector{*x, *y};
    };
    std::optional<Vlakvector> nieuwCubisch, nieuwKwadratisch;
    switch (C) {
    case 'M': {
      const auto p = punt();
      if (!p)
        return false;
      huidig = begin = *p;
      o.begin(*p);
      break;
    }
    case 'L': {
      const auto p = punt();
      if (!p)
        return false;
      o.lijn(*p);
      huidig = *p;
      break;
    }
    case 'H':
    case 'V': {
      const auto g = l.getal();
      if (!g)
        return false;
      Vlakvector p = huidig;
      double& v = C == 'H' ? p.x : p.y;
      v = rel ? v + *g : *g;
      o.lijn(p);
      huidig = p;
      break;
    }
    case 'C':
    case 'S': {
      Vlakvector c1 = huidig;
      if (C == 'C') {
        const auto p = punt();
        if (!p)
          return false;
        c1 = *p;
      } else if (laatsteCubisch) {
        // Mirrors the last control point in the current point: 8 3 about 10 0 gives 12 -3. Without
        // a cubic just before, c1 stays on the current point.
        c1 = {2 * huidig.x - laatsteCubisch->x, 2 * huidig.y - laatsteCubisch->y};
      }
      const auto c2 = punt();
      if (!c2)
        return false;
      const auto p = punt();
      if (!p)
        return false;
      o.kubisch(c1, *c2, *p);
      huidig = *p;
      nieuwCubisch = *c2;
      break;
    }
    case 'Q':
    case 'T': {
      Vlakvector c = huidig;
      if (C == 'Q') {
        const auto p = punt();
        if (!p)
          return false;
        c = *p;
      } else if (laatsteKwadratisch) {
        c = {2 * huidig.x - laatsteKwadratisch->x, 2 * huidig.y - laatsteKwadratisch->y};
      }
      const auto p = punt();
      if (!p)
        return false;
      o.kwadratisch(c, *p);
      huidig = *p;
      // A T stores its reflected point too, so a run of T commands keeps reflecting.
      nieuwKwadratisch = c;
      break;
    }
    case 'A': {
      // Each argument is read only if the one before it succeeded, so testing p covers all six.
      const auto rx = l.getal();
      const auto ry = rx ? l.getal() : std::nullopt;
      const auto hoek = ry ? l.getal() : std::nullopt;
      const auto groot = hoek ? l.vlag() : std::nullopt;
      const auto positief = groot ? l.vlag() : std::nullopt;
      const auto p = positief ? punt() : std::nullopt;
      if (!p)
        return false;
      o.boog(*rx, *ry, *hoek, *groot, *positief, *p);
      huidig = *p;
      break;
    }
    case 'Z':
      o.sluit();
      // A command other than a move may follow directly; it then starts from here without a new
      // begin call.
      huidig = begin;
      break;
    }
    // Both are empty unless this command set one, so any other command ends the reflection.
    laatsteCubisch = nieuwCubisch;
    laatsteKwadratisch = nieuwKwadratisch;
  }
  return true;
}

} // namespace kurvel
