// The export dialog on the Qt platform: the fields of each format, and the
// choices it hands back.
#include "platform/qt/QtExportdialoog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace kurvel {
namespace {

TEST(QtExportdialoog, ElkeSoortZijnVeldenEnDeKeuzeTerug) {
  struct Geval {
    const char* soort;
    bool tolerantie, schaal, stap;
  };
  for (const Geval& g : {Geval{"SVG", true, false, false}, Geval{"PDF", true, false, false},
                         Geval{"PNG", false, true, false}, Geval{"CSV", false, false, true}}) {
    SCOPED_TRACE(g.soort);
    QtExportdialoog d(Exportkeuze{g.soort, "0.01", false, 2, "0"});
    d.show();
    EXPECT_EQ(d.tolerantie().isEnabled(), g.tolerantie);
    EXPECT_EQ(d.controlepunten().isEnabled(), g.tolerantie);
    EXPECT_EQ(d.schaal().isEnabled(), g.schaal);
    EXPECT_EQ(d.stap().isEnabled(), g.stap);
    EXPECT_EQ(d.schaal().currentText(), QStringLiteral("2x"));
    d.tolerantie().setText(QStringLiteral("0.5"));
    d.controlepunten().setChecked(true);
    d.schaal().setCurrentIndex(2);
    d.stap().setText(QStringLiteral("0.1"));
    QTest::mouseClick(&d.ok(), Qt::LeftButton);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.keuze(), (Exportkeuze{g.soort, "0.5", true, 4, "0.1"}));
  }
}

} // namespace
} // namespace kurvel
