#pragma once
#include "support/Testeditor.h"

#include <string>
#include <vector>

namespace kurvel::test {

// Puts control points on the canvas by left clicks.
inline void zetPunten(Testeditor& t, const std::vector<Punt>& punten) {
  for (const Punt& p : punten)
    t.klik(p.X, p.Y);
}

// A curve of n + 1 control points on a zigzag, degree n.
inline void zetKromme(Testeditor& t, int graad) {
  for (int i = 0; i <= graad; ++i)
    t.klik(static_cast<float>(200 + 300 * i), static_cast<float>(i % 2 == 0 ? 1000 : 3000));
}

// The curve segments of the picture now on the canvas (drawn three units wide).
inline int krommelijnen(const HeadlessOppervlak& doek) {
  int n = 0;
  for (const auto& o : doek.sindsCls())
    if (o.soort == Tekenopdracht::Soort::Lijn && o.drawWidth == 3)
      ++n;
  return n;
}

// Which detail levels carry a check mark, as "LMH" with '-' for none.
inline std::string detailmarks(Testeditor& t) {
  std::string s;
  s += t.k->mnt("mntOptiesDetailLow").Checked() ? 'L' : '-';
  s += t.k->mnt("mntOptiesDetailMedium").Checked() ? 'M' : '-';
  s += t.k->mnt("mntOptiesDetailHigh").Checked() ? 'H' : '-';
  return s;
}

inline void zetDetailmarks(Testeditor& t, const std::string& marks) {
  t.k->mnt("mntOptiesDetailLow").setChecked(marks[0] == 'L');
  t.k->mnt("mntOptiesDetailMedium").setChecked(marks[1] == 'M');
  t.k->mnt("mntOptiesDetailHigh").setChecked(marks[2] == 'H');
}

} // namespace kurvel::test
