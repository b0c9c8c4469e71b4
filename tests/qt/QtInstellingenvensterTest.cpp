// The Qt settings dialog: its controls as designed, and what each user
// action reports (Enter, focus leaving a box, Escape, the buttons, closing).
#include "platform/qt/QtInstellingenvenster.h"

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kurvel {
namespace {

// Drives a real settings dialog with simulated keys, clicks and focus changes, then compares the
// listener calls it makes with an expected list of strings. Every callback appends one string, so
// a missing, extra or misplaced call fails the comparison. The fixture ties a fresh dialog to a
// fresh listener for each test. Showing the dialog logs "Load", so tests that look at a later
// action clear the log just before it.
struct Logluisteraar : Instellingenluisteraar {
  explicit Logluisteraar(QtInstellingenvenster& d) : dialoog(d) {}
  void Load() override { log.push_back("Load"); }
  void knopKlik(const std::string& naam) override {
    log.push_back("knop " + naam);
    if (naam == "Exit")
      dialoog.sluit();
  }
  void KeyPress(Tekstvak vak, int toets) override {
    log.push_back(std::string("KeyPress ") + (vak == Tekstvak::Straal ? "Straal " : "bern ") + std::to_string(toets));
  }
  void Validate(Tekstvak vak) override {
    log.push_back(std::string("Validate ") + (vak == Tekstvak::Straal ? "Straal" : "bern") + " " + dialoog.Text(vak));
  }
  QtInstellingenvenster& dialoog;
  std::vector<std::string> log;
};

struct Dialoog : testing::Test {
  Dialoog() { dialoog.zetLuisteraar(&luisteraar); }
  // The listener is declared after the dialog and so is destroyed first; detaching it here keeps
  // the dialog from holding a dangling pointer while it is torn down.
  ~Dialoog() override { dialoog.zetLuisteraar(nullptr); }

  // Qt gives keyboard focus only within the active window, so the tests on keys and focus wait for
  // activation before they act.
  void toonActief() {
    dialoog.toon();
    dialoog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialoog));
  }
  // Converts design units to pixels at 1440 twips per inch, rounding each of the four values
  // separately. At 96 dpi a pixel is 15 twips, so (480, 840, 1815, 495) becomes (32, 56, 121, 33).
  QRect twips(int l, int t, int w, int h) const {
    const double px = dialoog.logicalDpiX() / 1440.0, py = dialoog.logicalDpiY() / 1440.0;
    return QRect(int(std::lround(l * px)), int(std::lround(t * py)), int(std::lround(w * px)),
                 int(std::lround(h * py)));
  }

  QtInstellingenvenster dialoog;
  Logluisteraar luisteraar{dialoog};
};

TEST_F(Dialoog, ControlsAsDesigned) {
  EXPECT_EQ(dialoog.windowTitle(), QStringLiteral("Instellingen Formulier"));
  EXPECT_EQ(dialoog.size(), twips(0, 0, 5175, 6525).size());
  struct Geval {
    const char* naam;
    const char* tekst;
    QRect plaats;
  };
  // The first string is the object name used for lookup and in the log, the second the visible
  // caption. Captions are compared exactly, including the trailing space in "AchterGrond ".
  const std::vector<Geval> knoppen = {
      {"Datakleur", "DataPunten", twips(480, 840, 1815, 495)},
      {"Kromme", "Kromme", twips(2520, 840, 1815, 495)},
      {"Control", "ControlePunten", twips(480, 1440, 1815, 495)},
      {"DKKleur", "AchterGrond ", twips(2520, 1440, 1815, 495)},
      {"Lijn", "Lijn", twips(480, 2040, 1815, 495)},
      {"Rechthoek", "Rechthoek", twips(2520, 2040, 1815, 495)},
      {"Exit", "Exit", twips(3120, 5760, 1815, 615)},
  };
  for (const Geval& g : knoppen) {
    SCOPED_TRACE(g.naam);
    QPushButton* b = dialoog.findChild<QPushButton*>(QLatin1String(g.naam));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b, dialoog.knop(g.naam));
    EXPECT_EQ(b->text().toStdString(), g.tekst);
    EXPECT_EQ(b->geometry(), g.plaats);
    // In a QDialog, an autoDefault button can be clicked by Enter pressed in a text box, which
    // would break the rule that Enter reports only a KeyPress.
    EXPECT_FALSE(b->autoDefault());
  }
  struct Label {
    const char* naam;
    const char* tekst;
    const char* font;
    int punten;
    bool vet;
    QRect plaats;
  };
  const std::vector<Label> labels = {
      {"Label1", "Kleuren Instellen:", "Times New Roman", 18, true, twips(480, 120, 3855, 615)},
      {"Label2", "Straal Instellen:", "Times New Roman", 18, true, twips(600, 2760, 3000, 435)},
      {"Label3", "Straal:", "MS Sans Serif", 12, false, twips(600, 3360, 975, 375)},
      {"Label4", "Grootte Mengfuncties               Instellen:", "Times New Roman", 18, true,
       twips(600, 4080, 4215, 870)},
      {"Label5", "Grootte", "MS Sans Serif", 12, false, twips(600, 5160, 975, 375)},
  };
  for (const Label& l : labels) {
    SCOPED_TRACE(l.naam);
    QLabel* w = dialoog.findChild<QLabel*>(QLatin1String(l.naam));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->text().toStdString(), l.tekst);
    // family() returns the family that was requested, so this holds even where the font is not
    // installed.
    EXPECT_EQ(w->font().family().toStdString(), l.font);
    EXPECT_EQ(w->font().pointSize(), l.punten);
    EXPECT_EQ(w->font().bold(), l.vet);
    EXPECT_EQ(w->pos(), l.plaats.topLeft());
    EXPECT_EQ(w->width(), l.plaats.width());
  }
  EXPECT_TRUE(dialoog.findChild<QLabel*>(QStringLiteral("Label4"))->wordWrap());
  EXPECT_EQ(dialoog.vak(Tekstvak::Straal).objectName(), QStringLiteral("Straal"));
  EXPECT_EQ(dialoog.vak(Tekstvak::Straal).geometry(), twips(1800, 3240, 1335, 615));
  EXPECT_EQ(dialoog.vak(Tekstvak::bern).objectName(), QStringLiteral("bern"));
  EXPECT_EQ(dialoog.vak(Tekstvak::bern).geometry(), twips(1800, 5040, 1335, 615));
}

TEST_F(Dialoog, TextBoxesReadAndWrite) {
  // Text that is not a number must come back unchanged: the box itself does not filter.
  dialoog.setText(Tekstvak::Straal, "12abc");
  dialoog.setText(Tekstvak::bern, "1500");
  EXPECT_EQ(dialoog.vak(Tekstvak::Straal).text(), QStringLiteral("12abc"));
  EXPECT_EQ(dialoog.Text(Tekstvak::bern), "1500");
}

TEST_F(Dialoog, ShowingRunsLoadFirst) {
  dialoog.toon();
  EXPECT_TRUE(dialoog.zichtbaar());
  EXPECT_FALSE(dialoog.isModal());
  dialoog.sluit();
  EXPECT_FALSE(dialoog.zichtbaar());

  bool modaalOpen = false;
  // The hook runs while the dialog is the active modal widget; its click on Exit closes the
  // dialog, so toonModaal() can return without a user.
  dialoog.bijModaal = [&](QtInstellingenvenster& d) {
    modaalOpen = d.isVisible() && QApplication::activeModalWidget() == &d;
    d.knop("Exit")->click();
  };
  dialoog.toonModaal();
  EXPECT_TRUE(modaalOpen);
  EXPECT_FALSE(dialoog.zichtbaar());
  // One "Load" for each showing. The direct sluit() in between leaves no entry, because it does
  // not pass through the Exit button.
  EXPECT_EQ(luisteraar.log, (std::vector<std::string>{"Load", "Load", "knop Exit"}));
}

TEST_F(Dialoog, EnterInABoxIsKeyPress13AndNothingElse) {
  toonActief();
  luisteraar.log.clear();
  dialoog.vak(Tekstvak::Straal).setFocus();
  QTest::keyClicks(&dialoog.vak(Tekstvak::Straal), "7");
  QTest::keyClick(&dialoog.vak(Tekstvak::Straal), Qt::Key_Return);
  // Typing "7" adds no entry; only Enter is reported, as 13, the carriage return code. The
  // keypad's Enter below gives the same code.
  EXPECT_EQ(luisteraar.log, (std::vector<std::string>{"KeyPress Straal 13"}));
  EXPECT_EQ(dialoog.Text(Tekstvak::Straal), "7");
  dialoog.vak(Tekstvak::bern).setFocus(Qt::OtherFocusReason);
  // Cleared after the focus change, since leaving the Straal box logs a Validate that is not under
  // test here.
  luisteraar.log.clear();
  QTest::keyClick(&dialoog.vak(Tekstvak::bern), Qt::Key_Enter);
  EXPECT_EQ(luisteraar.log, (std::vector<std::string>{"KeyPress bern 13"}));
  EXPECT_TRUE(dialoog.isVisible());
}

TEST_F(Dialoog, LeavingABoxValidatesIt) {
  toonActief();
  dialoog.setText(Tekstvak::Straal, "40");
  dialoog.vak(Tekstvak::Straal).setFocus();
  luisteraar.log.clear();
  QTest::keyClick(&dialoog.vak(Tekstvak::Straal), Qt::Key_Tab);
  EXPECT_EQ(luisteraar.log, (std::vector<std::string>{"Validate Straal 40"}));
}

TEST_F(Dialoog, ClickingExitValidatesTheFocusedBoxFirst) {
  toonActief();
  dialoog.setText(Tekstvak::bern, "900");
  dialoog.vak(Tekstvak::bern).setFocus();
  luisteraar.log.clear();
  // The press takes the focus from the box and the release completes the click, so Validate comes
  // before the Exit report that hides the dialog.
  QTest::mouseClick(dialoog.knop("Exit"), Qt::LeftButton);
  EXPECT_EQ(luisteraar.log, (std::vector<std::string>{"Validate bern 900", "knop Exit"}));
  EXPECT_FALSE(dialoog.isVisible());
}

TEST_F(Dialoog, EscapeClicksExitWithoutValidating) {
  toonActief();
  dialoog.vak(Tekstvak::Straal).setFocus();
  luisteraar.log.clear();
  QTest::keyClick(&dialoog.vak(Tekstvak::Straal), Qt::Key_Escape);
  // Escape leaves the focus in the box, and hiding the dialog afterwards must not count as leaving
  // it: no Validate entry may appear.
  EXPECT_EQ(luisteraar.log, (std::vector<std::string>{"knop Exit"}));
  EXPECT_FALSE(dialoog.isVisible());
}

TEST_F(Dialoog, CloseButtonOfTheWindowDoesWhatExitDoes) {
  toonActief();
  luisteraar.log.clear();
  dialoog.close();
  // The listener calls sluit() while close() is still being handled; that nested close must not
  // report Exit a second time.
  EXPECT_EQ(luisteraar.log, (std::vector<std::string>{"knop Exit"}));
  EXPECT_FALSE(dialoog.isVisible());
}

TEST_F(Dialoog, ColourButtonsReportTheNameOfTheirControl) {
  toonActief();
  luisteraar.log.clear();
  for (const char* naam : {"Datakleur", "Kromme", "Control", "DKKleur", "Lijn", "Rechthoek"})
    QTest::mouseClick(dialoog.knop(naam), Qt::LeftButton);
  EXPECT_EQ(luisteraar.log, (std::vector<std::string>{"knop Datakleur", "knop Kromme", "knop Control", "knop DKKleur",
                                                      "knop Lijn", "knop Rechthoek"}));
}

TEST_F(Dialoog, ColourDialogGivesBlueGreenRedOrNothingOnCancel) {
  // ShowColor blocks until the colour dialog ends, so the answer is queued beforehand and runs in
  // that dialog's event loop, once it is the active modal widget.
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->setCurrentColor(QColor(0x12, 0x34, 0x56));
    d->accept();
  });
  // Red is in the low byte: red 0x12, green 0x34 and blue 0x56 give 0x563412.
  EXPECT_EQ(dialoog.ShowColor(0), std::optional<Kleur>(0x563412));
  QTimer::singleShot(0, [] {
    auto* d = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->reject();
  });
  EXPECT_EQ(dialoog.ShowColor(0), std::nullopt);
  // With kleurAntwoord set, its result is returned instead of a user's choice; no timer is queued
  // here to answer a real dialog.
  dialoog.kleurAntwoord = [] { return std::optional<Kleur>(0xFF); };
  EXPECT_EQ(dialoog.ShowColor(0), std::optional<Kleur>(0xFF));
}

} // namespace
} // namespace kurvel
