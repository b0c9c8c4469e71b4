// The Qt main window: toolbar and menus as designed, the mirror of the core's
// control states, what a user's click reports, sizes in twips, the order of
// Load and Resize, closing, and the dialogs' scripted answers.
#include "platform/qt/QtHoofdvenster.h"
#include "platform/qt/QtVertaling.h"
#include "qt/Antwoordvenster.h"
#include "support/Testeditor.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kurvel {
namespace {

// Turns each callback into one string, in the order they arrive, so a test can compare the whole
// log with a list and catch missing, extra or reordered calls alike.
struct Logluisteraar : Vensterluisteraar {
  explicit Logluisteraar(QtHoofdvenster& v) : venster(v) {}
  void Load() override { log.push_back("Load"); }
  void Resize() override { log.push_back("Resize"); }
  void menuKlik(const std::string& naam) override { log.push_back("menu " + naam); }
  // Reads the button's value back from the window during the callback instead of afterwards. The
  // V= part thus shows whether the core's copy was already updated when the listener was told.
  void knopKlik(const std::string& key) override {
    log.push_back("knop " + key + " V=" + std::to_string(venster.Tb().Buttons(key).Value()));
  }
  void sluitVerzoek() override {
    log.push_back("sluitVerzoek");
    // Calls sluit() while the window's close() is still running, so closing has to work
    // re-entrantly as well.
    if (sluitBijVerzoek)
      venster.sluit();
  }
  QtHoofdvenster& venster;
  std::vector<std::string> log;
  // Off by default: a close request is then only logged and the window has to stay open.
  bool sluitBijVerzoek = false;
};

// The window is declared before the listener, which holds a reference to it. Both exist by the
// time the constructor body registers the listener.
struct Venster : testing::Test {
  Venster() { venster.zetLuisteraar(&luisteraar); }
  // Members are destroyed in reverse order, so the listener goes before the window. Unhooking it
  // here keeps the window from calling a dead listener while it is torn down.
  ~Venster() override { venster.zetLuisteraar(nullptr); }
  test::Antwoordvenster venster;
  Logluisteraar luisteraar{venster};
};

TEST(QtVertaling, QtsOwnDialogsSpeakDutchWhateverTheLocale) {
  // The test runs under the C locale: without the translation the button
  // says "Cancel".
  QTranslator vertaling;
  ASSERT_TRUE(laadQtVertaling(vertaling)) << "qt6-translations-l10n is part of the set-up";
  QCoreApplication::installTranslator(&vertaling);
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Cancel | QMessageBox::Yes);
  EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Annuleren"));
  EXPECT_EQ(box.button(QMessageBox::Yes)->text().remove(QLatin1Char('&')), QStringLiteral("Ja"));
  QCoreApplication::removeTranslator(&vertaling);
}

TEST_F(Venster, CaptionAndDesignedSizeInTwips) {
  EXPECT_EQ(venster.windowTitle(), QStringLiteral("Kurvel"));
  // A width is a whole number of pixels, so the designed twips can only be met to within one
  // pixel. At 96 dpi a pixel is 1440 / 96 = 15 twips, which makes 8880 twips 592 pixels and the
  // 8310 below 554.
  EXPECT_NEAR(venster.width() * venster.twipsPerPixelX(), 8880, venster.twipsPerPixelX());
  // The hint line and the status fields below the client area come on top
  // of the designed height.
  EXPECT_NEAR(
      (venster.height() - venster.statusBar()->sizeHint().height() - venster.statusveldenWidget().sizeHint().height()) *
          venster.twipsPerPixelY(),
      8310, venster.twipsPerPixelY());
  EXPECT_FALSE(venster.windowIcon().isNull());
}

TEST_F(Venster, ToolbarHoldsEveryButtonInOrderWithTipStyleAndIcon) {
  // The window is built from the layout table; the table itself is checked
  // against the design in the platform's own tests.
  const std::vector<KnopDef>& indeling = werkbalkIndeling();
  const QList<QAction*> acties = venster.werkbalkWidget().actions();
  // ASSERT, not EXPECT: the loop below indexes the actions by the table's index, so unequal
  // lengths have to end the test here. Separators are actions too and count on both sides.
  ASSERT_EQ(acties.size(), qsizetype(indeling.size()));
  for (std::size_t i = 0; i < indeling.size(); ++i) {
    const KnopDef& v = indeling[i];
    SCOPED_TRACE(v.key);
    QAction* a = acties[qsizetype(i)];
    EXPECT_EQ(a->objectName().toStdString(), v.key);
    EXPECT_EQ(a, venster.knopActie(v.key));
    EXPECT_EQ(a->isSeparator(), v.stijl == KnopStijl::Separator);
    // A separator has only its key, its place and its kind to check; tooltip, check state and icon
    // apply to real buttons.
    if (v.stijl == KnopStijl::Separator)
      continue;
    EXPECT_EQ(a->toolTip().toStdString(), v.tooltip);
    // At the start only the Check style is checkable. A push button can still be shown down later,
    // when the core sets its value to 1.
    EXPECT_EQ(a->isCheckable(), v.stijl == KnopStijl::Check);
    EXPECT_FALSE(a->isChecked());
    // A picture that really renders, without any icon theme installed.
    EXPECT_FALSE(a->icon().pixmap(16, 16).isNull());
    // The toolbar makes the widget for an action itself. The clicks in a later test go to this
    // widget, so it has to be a real tool button, and it carries the key as its name just like the
    // action.
    auto* knop = qobject_cast<QToolButton*>(venster.werkbalkWidget().widgetForAction(a));
    ASSERT_NE(knop, nullptr);
    EXPECT_EQ(knop->objectName().toStdString(), v.key);
  }
}

TEST_F(Venster, ToolbarPicturesDifferFromEachOther) {
  // Compared as images because QImage compares by content, which QPixmap does not offer.
  std::vector<QImage> beelden;
  for (const KnopDef& v : werkbalkIndeling())
    if (v.stijl != KnopStijl::Separator)
      beelden.push_back(venster.knopActie(v.key)->icon().pixmap(16, 16).toImage());
  // Starting j at i + 1 takes each pair once and never compares a picture with itself. The indices
  // printed on failure count buttons without the separators, so they are not positions in the
  // layout table.
  for (std::size_t i = 0; i < beelden.size(); ++i)
    for (std::size_t j = i + 1; j < beelden.size(); ++j)
      EXPECT_NE(beelden[i], beelden[j]) << i << " " << j;
}

// Every action of the menu bar, depth first, with the name of the menu holding it.
void verzamel(const QList<QAction*>& acties, const std::string& ouder,
              std::vector<std::pair<QAction*, std::string>>& uit) {
  // Each action is added before the contents of its submenu. The test below compares by index, so
  // this order has to be the one in which the menu table lists its rows: a menu first, then its
  // items, then the next menu.
  for (QAction* a : acties) {
    uit.emplace_back(a, ouder);
    if (QMenu* m = a->menu())
      verzamel(m->actions(), m->objectName().toStdString(), uit);
  }
}

TEST_F(Venster, MenuBarHoldsEveryItemWithCaptionShortcutAndMark) {
  std::vector<std::pair<QAction*, std::string>> gevonden;
  verzamel(venster.menuBar()->actions(), "", gevonden);
  const std::vector<MenuDef>& indeling = menuIndeling();
  // Has to hold before the loop, which uses one index for both lists.
  ASSERT_EQ(gevonden.size(), indeling.size());
  for (std::size_t i = 0; i < indeling.size(); ++i) {
    const MenuDef& v = indeling[i];
    SCOPED_TRACE(v.naam);
    QAction* a = gevonden[i].first;
    EXPECT_EQ(a->objectName().toStdString(), v.naam);
    // The parent is the object name of the QMenu holding the action, and an empty string for the
    // entries of the menu bar itself.
    EXPECT_EQ(gevonden[i].second, v.ouder);
    EXPECT_EQ(a, venster.menuActie(v.naam));
    // A caption of "-" marks a separator in the table. Its name and parent are checked above; it
    // has no text, shortcut or mark to compare.
    if (v.caption == "-") {
      EXPECT_TRUE(a->isSeparator());
      continue;
    }
    EXPECT_FALSE(a->isSeparator());
    // The & stays in the text: Qt shows it as the mnemonic.
    EXPECT_EQ(a->text().toStdString(), v.caption);
    // The designed shortcut first (the menu shows it), then the desktop's.
    QList<QKeySequence> toetsen;
    // The guards matter: an empty text would add an empty key sequence, and a list of one empty
    // sequence is not equal to the empty list of an item without shortcuts.
    if (!v.shortcut.empty())
      toetsen << QKeySequence(QString::fromStdString(v.shortcut));
    if (!v.extraShortcuts.empty())
      toetsen += QKeySequence::listFromString(QString::fromStdString(v.extraShortcuts));
    EXPECT_EQ(a->shortcuts(), toetsen);
    EXPECT_EQ(a->isChecked(), v.checked);
    // The mark is held twice, on the Qt action and on the core's item, and both have to start out
    // as the table says.
    EXPECT_EQ(venster.menu().item(v.naam).Checked(), v.checked);
  }
  // Spot checks of what the key sequences mean.
  EXPECT_EQ(venster.menuActie("mntBestandNieuw")->shortcut(), QKeySequence(Qt::Key_Delete));
  EXPECT_EQ(venster.menuActie("mntBestandExit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  EXPECT_EQ(venster.menuActie("mntBewerkenDelete")->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Delete));
  // The third shortcut in the list. value() gives an empty sequence when there are fewer, so a
  // missing one fails the comparison instead of reading past the end.
  EXPECT_EQ(venster.menuActie("mntBewerkenRedo")->shortcuts().value(2), QKeySequence(Qt::CTRL | Qt::Key_Y));
}

// Drives the core's side only and reads the Qt actions right after each call, with no event
// processing between: the mirror has to work at once. The window is never shown, which is fine
// because visible and enabled are read from the actions, not from widgets.
TEST_F(Venster, CoreChangesToButtonsAndItemsShowOnTheWidgets) {
  Knop& undo = venster.Tb().Buttons("undo");
  undo.setEnabled(false);
  EXPECT_FALSE(venster.knopActie("undo")->isEnabled());
  undo.setEnabled(true);
  EXPECT_TRUE(venster.knopActie("undo")->isEnabled());

  Knop& meng = venster.Tb().Buttons("MengFuncties");
  meng.setValue(1);
  EXPECT_TRUE(venster.knopActie("MengFuncties")->isChecked());
  // Hidden while its value is 1, then shown again and set to 0: visibility and value have to be
  // mirrored independently of each other.
  meng.setVisible(false);
  EXPECT_FALSE(venster.knopActie("MengFuncties")->isVisible());
  meng.setVisible(true);
  meng.setValue(0);
  EXPECT_TRUE(venster.knopActie("MengFuncties")->isVisible());
  EXPECT_FALSE(venster.knopActie("MengFuncties")->isChecked());

  // A push button held down by the core shows down, and up again.
  Knop& graad = venster.Tb().Buttons("Graad");
  graad.setValue(1);
  EXPECT_TRUE(venster.knopActie("Graad")->isChecked());
  graad.setValue(0);
  EXPECT_FALSE(venster.knopActie("Graad")->isChecked());

  MenuItem& print = venster.menu().item("mntOptiesPrint");
  print.setChecked(true);
  EXPECT_TRUE(venster.menuActie("mntOptiesPrint")->isChecked());
  print.setChecked(false);
  EXPECT_FALSE(venster.menuActie("mntOptiesPrint")->isChecked());
  venster.menu().item("mntBewerkenUndo").setEnabled(false);
  EXPECT_FALSE(venster.menuActie("mntBewerkenUndo")->isEnabled());
  // A whole menu goes through the same name lookup as a single item, so disabling it has to reach
  // the action that stands for it in the menu bar.
  venster.menu().item("mntBewerken").setEnabled(false);
  EXPECT_FALSE(venster.menuActie("mntBewerken")->isEnabled());
}

TEST_F(Venster, ToolbarClickTogglesCheckButtonsBeforeTheCoreHearsOfIt) {
  // Showing the window is what puts Load and Resize at the head of the expected log.
  venster.show();
  auto klik = [&](const char* key) {
    // Clicks the actual tool button instead of triggering the action, so the button's own toggling
    // is part of what is tested.
    QTest::mouseClick(venster.werkbalkWidget().widgetForAction(venster.knopActie(key)), Qt::LeftButton);
  };
  // Two clicks on the same check button report 1 and then 0, the value after each toggle. Nieuw is
  // no check button and reports 0.
  klik("MengFuncties");
  klik("MengFuncties");
  klik("Nieuw");
  klik("SplinePunt");
  EXPECT_EQ(luisteraar.log,
            (std::vector<std::string>{"Load", "Resize", "knop MengFuncties V=1", "knop MengFuncties V=0",
                                      "knop Nieuw V=0", "knop SplinePunt V=1"}));
  // A check button stays down.
  EXPECT_TRUE(venster.knopActie("SplinePunt")->isChecked());
  EXPECT_EQ(venster.Tb().Buttons("SplinePunt").Value(), 1);
  // A disabled button reports nothing.
  venster.Tb().Buttons("redo").setEnabled(false);
  luisteraar.log.clear();
  klik("redo");
  EXPECT_TRUE(luisteraar.log.empty());
}

TEST_F(Venster, MenuChoiceReportsItsNameAndLeavesTheMarkToTheCore) {
  for (const char* naam : {"mntOptiesDetailMedium", "mntOptiesPrint", "mntBestandNieuw"}) {
    SCOPED_TRACE(naam);
    // Remembered before the click, because Qt flips the mark of a checkable action by itself when
    // it is triggered. The listener here only logs, so the core changes nothing and both marks
    // have to end where they began.
    const bool voor = venster.menu().item(naam).Checked();
    luisteraar.log.clear();
    venster.menuActie(naam)->trigger();
    EXPECT_EQ(luisteraar.log, (std::vector<std::string>{std::string("menu ") + naam}));
    EXPECT_EQ(venster.menuActie(naam)->isChecked(), voor);
    EXPECT_EQ(venster.menu().item(naam).Checked(), voor);
  }
}

TEST_F(Venster, ShortcutsChooseTheirMenuItems) {
  venster.show();
  venster.activateWindow();
  // Qt delivers shortcuts only in the active window. Without this wait the key presses below could
  // go unanswered for reasons that have nothing to do with the menu.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));
  struct Geval {
    Qt::Key toets;
    Qt::KeyboardModifiers mod;
    const char* naam;
  };
  // Delete occurs twice, alone for mntBestandNieuw and with Shift for mntBewerkenDelete, so a
  // shortcut that ignored the modifier would fail. Choosing mntBestandExit does not end the loop,
  // since the listener only logs it.
  const std::vector<Geval> gevallen = {
      {Qt::Key_Delete, Qt::NoModifier, "mntBestandNieuw"},     {Qt::Key_C, Qt::ControlModifier, "mntBestandExit"},
      {Qt::Key_F8, Qt::NoModifier, "mntBewerkenSplineHelft"},  {Qt::Key_F4, Qt::NoModifier, "mntBewerkenVerhoogGraad"},
      {Qt::Key_F2, Qt::NoModifier, "mntBewerkenRedo"},         {Qt::Key_F1, Qt::NoModifier, "mntBewerkenUndo"},
      {Qt::Key_F3, Qt::NoModifier, "mntBewerkenMengfuncties"}, {Qt::Key_Delete, Qt::ShiftModifier, "mntBewerkenDelete"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    luisteraar.log.clear();
    QTest::keyClick(&venster, g.toets, g.mod);
    EXPECT_EQ(luisteraar.log, (std::vector<std::string>{std::string("menu ") + g.naam}));
  }
}

TEST_F(Venster, LoadComesOnceBeforeTheFirstResizeAndResizeOnEveryResize) {
  venster.show();
  QApplication::processEvents();
  venster.resize(700, 600);
  QApplication::processEvents();
  venster.hide();
  venster.show();
  QApplication::processEvents();
  // Load, the first Resize and the one for the new size make three entries; the indexing below
  // needs at least two.
  ASSERT_GE(luisteraar.log.size(), 3u);
  EXPECT_EQ(luisteraar.log[0], "Load");
  EXPECT_EQ(luisteraar.log[1], "Resize");
  EXPECT_EQ(std::count(luisteraar.log.begin(), luisteraar.log.end(), "Load"), 1);
  // One for the first show and one for the change to 700 by 600. Hiding and showing again at the
  // same size adds neither a Resize nor a second Load.
  EXPECT_EQ(std::count(luisteraar.log.begin(), luisteraar.log.end(), "Resize"), 2);
}

TEST_F(Venster, SizesInTwipsAndTheClientAreaBelowMenuAndToolbar) {
  // Start-up reads the client area before the window is shown: it must be
  // the same as once it is shown.
  const double breedteVooraf = venster.ScaleWidth(), hoogteVooraf = venster.ScaleHeight();
  venster.show();
  QApplication::processEvents();
  const double tx = venster.twipsPerPixelX(), ty = venster.twipsPerPixelY();
  EXPECT_DOUBLE_EQ(venster.ScaleWidth(), breedteVooraf);
  EXPECT_DOUBLE_EQ(venster.ScaleHeight(), hoogteVooraf);
  EXPECT_DOUBLE_EQ(venster.ScaleWidth(), venster.centralWidget()->width() * tx);
  EXPECT_DOUBLE_EQ(venster.ScaleHeight(),
                   (venster.height() - venster.menuBar()->height() - venster.werkbalkWidget().height() -
                    venster.statusveldenWidget().height() - venster.statusBar()->height()) *
                       ty);
  // Hidden, the status fields give their room back by a smaller window: the
  // client area keeps its size.
  venster.toonStatusvelden(false);
  QApplication::processEvents();
  EXPECT_FALSE(venster.statusveldenWidget().isVisible());
  EXPECT_DOUBLE_EQ(venster.ScaleHeight(), hoogteVooraf);
  venster.toonStatusvelden(true);
  QApplication::processEvents();
  EXPECT_TRUE(venster.statusveldenWidget().isVisible());
  EXPECT_DOUBLE_EQ(venster.ScaleHeight(), hoogteVooraf);
  EXPECT_DOUBLE_EQ(venster.Width(), venster.frameGeometry().width() * tx);
  // The rows below the client area (status fields, hint line) are not part
  // of the height the canvas is sized by.
  EXPECT_DOUBLE_EQ(venster.Height(),
                   (venster.frameGeometry().height() - venster.statusveldenWidget().sizeHint().height() -
                    venster.statusBar()->sizeHint().height()) *
                       ty);

  // The canvas lies in the client area, the panel above it.
  EXPECT_EQ(venster.doekWidget().parentWidget(), venster.centralWidget());
  EXPECT_EQ(venster.mengWidget().parentWidget(), venster.centralWidget());
  venster.Doek().Move(0, 0, venster.Width(), venster.Height());
  venster.meng().Move(3000, 0, 1500, 1500);
  EXPECT_EQ(venster.doekWidget().pos(), QPoint(0, 0));
  EXPECT_EQ(venster.centralWidget()->childAt(venster.mengWidget().geometry().center()), &venster.mengWidget());
}

TEST_F(Venster, CloseFromTheWindowManagerAsksTheCore) {
  venster.show();
  QApplication::processEvents();
  // The listener only logs the request, so close() has to be refused and the window stays visible.
  venster.close();
  EXPECT_TRUE(venster.isVisible());
  EXPECT_EQ(luisteraar.log.back(), "sluitVerzoek");
  // The core's Exit closes it, also from inside the request.
  luisteraar.sluitBijVerzoek = true;
  venster.close();
  EXPECT_FALSE(venster.isVisible());
}

TEST_F(Venster, MessageBoxTitleIsTheGivenOneOrTheProgramName) {
  std::vector<std::pair<std::string, std::string>> getoond;
  // With this hook set, the text and title go to the test, and no dialog has to be clicked away.
  venster.berichtAntwoord = [&](const std::string& t, const std::string& k) { getoond.emplace_back(t, k); };
  venster.MsgBox("Er is niets anders meer opgeslagen...", std::nullopt);
  venster.MsgBox("De waarde van t is 0,5", std::string("Kurvel"));
  venster.MsgBox("x", std::string("Eigen"));
  EXPECT_EQ(getoond,
            (std::vector<std::pair<std::string, std::string>>{{"Er is niets anders meer opgeslagen...", "Kurvel"},
                                                              {"De waarde van t is 0,5", "Kurvel"},
                                                              {"x", "Eigen"}}));
}

TEST_F(Venster, RealMessageBoxHasTheTextTitleAndOk) {
  QString titel, tekst;
  int knoppen = 0;
  // MsgBox does not return until the box is closed, so the click has to be queued beforehand. The
  // timer fires inside the box's own event loop, reads what is shown and then ends it with Ok.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    titel = box->windowTitle();
    tekst = box->text();
    knoppen = int(box->buttons().size());
    box->button(QMessageBox::Ok)->click();
  });
  venster.MsgBox("Deze functie kan niet bij segmenten opgeroepen worden", std::nullopt);
  EXPECT_EQ(titel, QStringLiteral("Kurvel"));
  EXPECT_EQ(tekst, QStringLiteral("Deze functie kan niet bij segmenten opgeroepen worden"));
  EXPECT_EQ(knoppen, 1);
}

// The question of the recovery offer: the captions in order, the index of
// the button clicked, and Escape choosing the last one.
TEST_F(Venster, RealChoiceBoxShowsTheButtonsAndAnswersTheOneChosen) {
  // The last two rows both expect 1, once by a click and once by Escape; the name tells them apart
  // in a failure.
  struct Geval {
    const char* naam;
    int klik; // the button to click, or -1 for Escape
    int verwacht;
  } const gevallen[] = {{"first", 0, 0}, {"second", 1, 1}, {"escape", -1, 1}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    QStringList opschriften;
    QString titel;
    // Queued anew in each round, since a single shot serves one box. Title and captions are read
    // before the click or key closes it.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      titel = box->windowTitle();
      const QList<QAbstractButton*> knoppen = box->buttons();
      for (QAbstractButton* k : knoppen)
        opschriften << k->text();
      if (g.klik < 0)
        QTest::keyClick(box, Qt::Key_Escape);
      else
        knoppen[g.klik]->click();
    });
    EXPECT_EQ(venster.MsgBoxKeuze("Verder?", std::string("Kurvel"), {"Herstellen", "Nieuw"}), g.verwacht);
    EXPECT_EQ(titel, QStringLiteral("Kurvel"));
    opschriften.sort();
    EXPECT_EQ(opschriften, (QStringList{QStringLiteral("Herstellen"), QStringLiteral("Nieuw")}));
  }
}

TEST_F(Venster, FileDialogsSetFileNameOrLeaveItOnCancel) {
  Bestandsdialoog cd;
  cd.DefaultExt = ".kvl";
  cd.Filter = "kurvelbestanden (*.kvl) |*.kvl|alle bestanden (*.*)|*.*";
  std::optional<std::string> antwoord = "/tmp/a.kvl";
  // Stands in for the user: a path is a choice, nullopt is Cancel. It captures antwoord by
  // reference, so assigning a new value below scripts the next call.
  venster.bestandAntwoord = [&](bool, const Bestandsdialoog&) { return antwoord; };
  EXPECT_TRUE(venster.ShowOpen(cd));
  EXPECT_EQ(cd.FileName, "/tmp/a.kvl");
  antwoord = std::nullopt;
  EXPECT_FALSE(venster.ShowOpen(cd));
  EXPECT_FALSE(venster.ShowSave(cd));
  // Both cancelled calls leave the earlier choice in place, so a caller has to go by the returned
  // bool and not by whether FileName is filled.
  EXPECT_EQ(cd.FileName, "/tmp/a.kvl");
  antwoord = "/tmp/zonder";
  EXPECT_TRUE(venster.ShowSave(cd));
  // ShowSave adds DefaultExt to a name without an extension, also when the answer is scripted.
  EXPECT_EQ(cd.FileName, "/tmp/zonder.kvl");
}

TEST_F(Venster, RealSaveDialogShowsTheTwoFiltersAndAppendsTheExtension) {
  Bestandsdialoog cd;
  cd.DefaultExt = ".kvl";
  cd.Filter = "kurvelbestanden (*.kvl) |*.kvl|alle bestanden (*.*)|*.*";
  const QString map = QDir::tempPath();
  QStringList filters;
  QString beginmap;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    filters = d->nameFilters();
    beginmap = d->directory().absolutePath();
    d->setDirectory(map);
    d->selectFile(QStringLiteral("kurvel-dialoogtest"));
    static_cast<QDialog*>(d)->accept();
  });
  ASSERT_TRUE(venster.ShowSave(cd));
  EXPECT_EQ(filters, (QStringList{"kurvelbestanden (*.kvl)", "alle bestanden (*.*)"}));
  // No directory named: the home directory (the root where it does not
  // exist), not the working directory nor one remembered by Qt.
  EXPECT_EQ(beginmap, QDir::home().exists() ? QDir::home().absolutePath() : QDir::rootPath());
  EXPECT_EQ(cd.FileName, (map + "/kurvel-dialoogtest.kvl").toStdString());

  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    d->reject();
  });
  EXPECT_FALSE(venster.ShowOpen(cd));
  EXPECT_EQ(cd.FileName, (map + "/kurvel-dialoogtest.kvl").toStdString());
}

// The real save dialog opens in InitDir on FileName; Enter over the
// document's own file (VervangZonderVraag) saves it without Qt's question
// whether to replace it, while any other existing file is still asked about.
TEST_F(Venster, RealSaveDialogReplacesTheOwnFileWithoutAQuestion) {
  test::TijdelijkeMap map;
  const QString eigen = QString::fromStdString(map.pad() + "/kromme.kvl");
  const QString ander = QString::fromStdString(map.pad() + "/ander.kvl");
  for (const QString& f : {eigen, ander}) {
    QFile bestand(f);
    ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
    bestand.write("oud");
  }
  Bestandsdialoog cd;
  cd.DefaultExt = ".kvl";
  cd.InitDir = map.pad();
  cd.FileName = eigen.toStdString();
  cd.VervangZonderVraag = eigen.toStdString();
  for (const QString& keuze : {eigen, ander}) {
    SCOPED_TRACE(keuze.toStdString());
    QString beginmap, naam;
    bool gevraagd = false;
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      beginmap = d->directory().absolutePath();
      if (auto* vak = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        naam = vak->text();
      d->selectFile(keuze);
      // Qt's question, if it comes, is answered Yes.
      QTimer::singleShot(200, [&] {
        if (auto* vraag = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
          gevraagd = true;
          vraag->button(QMessageBox::Yes)->click();
        }
      });
      QTest::keyClick(d, Qt::Key_Return);
    });
    ASSERT_TRUE(venster.ShowSave(cd));
    EXPECT_EQ(beginmap, QString::fromStdString(map.pad()));
    EXPECT_EQ(naam, QStringLiteral("kromme.kvl"));
    EXPECT_EQ(cd.FileName, keuze.toStdString());
    EXPECT_EQ(gevraagd, keuze == ander);
    cd.FileName = eigen.toStdString();
  }
}

// The title as the core sets it, a file named with Qt's placeholder "[*]"
// included.
TEST_F(Venster, TitleIsTheOneTheCoreSets) {
  for (const char* titel : {"Kurvel \u2013 naamloos *", "Kurvel \u2013 kromme.kvl", "Kurvel \u2013 a[*].kvl *"}) {
    venster.zetTitel(titel);
    // As the window system shows it, Qt's placeholder resolved.
    venster.winId();
    ASSERT_NE(venster.windowHandle(), nullptr);
    EXPECT_EQ(venster.windowHandle()->title().toStdString(), titel);
  }
}

// A passing message the status line shows whole stays there; one it would
// cut off (a measured deviation at its end) goes into a box, which wraps it.
TEST_F(Venster, AMessageTooLongForTheStatusLineGoesIntoABox) {
  venster.show();
  QApplication::processEvents();
  std::vector<std::string> berichten;
  venster.berichtAntwoord = [&](const std::string& tekst, const std::string&) { berichten.push_back(tekst); };
  const std::string kort = "Geëxporteerd naar kromme.svg.";
  const std::string lang = "Geëxporteerd naar een-bestand-met-een-lange-naam.svg: 12 kubische stukken voor 3 boven "
                           "graad 3, grootste afwijking 0,0042 eenheden.";
  ASSERT_TRUE(venster.pastInStatusregel(kort));
  ASSERT_FALSE(venster.pastInStatusregel(lang));
  venster.toonMelding(kort);
  EXPECT_EQ(venster.statusBar()->currentMessage().toStdString(), kort);
  EXPECT_TRUE(berichten.empty());
  venster.toonMelding(lang);
  EXPECT_EQ(berichten, std::vector<std::string>{lang});
}

// The session manager's question before a logout reaches the core, which
// may keep the session.
TEST_F(Venster, TheEndOfTheSessionAsksTheCore) {
  struct Sessieluisteraar : Vensterluisteraar {
    bool sessieEinde(bool vragenMag) override {
      gevraagd.push_back(vragenMag);
      return antwoord;
    }
    std::vector<bool> gevraagd;
    bool antwoord = false;
  } sessie;
  venster.zetLuisteraar(&sessie);
  EXPECT_FALSE(venster.sessieMagEindigen(true));
  sessie.antwoord = true;
  EXPECT_TRUE(venster.sessieMagEindigen(false));
  EXPECT_EQ(sessie.gevraagd, (std::vector<bool>{true, false}));
  venster.zetLuisteraar(&luisteraar);
}

TEST(Bestandsnamen, DefaultExtensionOnlyWhenTheNameHasNone) {
  struct Geval {
    const char* pad;
    const char* ext;
    const char* uit;
  };
  // Only a dot inside the file name counts: the one in the directory "/m.d" does not, nor does the
  // leading dot of ".verborgen", so both names get the extension. An extension already there is
  // kept, even a different one such as ".txt". The default may be given without its dot, and an
  // empty path or empty default changes nothing.
  for (const Geval g :
       {Geval{"/m/kromme", ".kvl", "/m/kromme.kvl"}, Geval{"/m/kromme.kvl", ".kvl", "/m/kromme.kvl"},
        Geval{"/m/kromme.txt", ".kvl", "/m/kromme.txt"}, Geval{"/m.d/kromme", "kvl", "/m.d/kromme.kvl"},
        Geval{"/m/.verborgen", ".kvl", "/m/.verborgen.kvl"}, Geval{"kromme", "", "kromme"}, Geval{"", ".kvl", ""}})
    EXPECT_EQ(metStandaardextensie(g.pad, g.ext), g.uit) << g.pad;
}

TEST(Bestandsnamen, FilterNotationBecomesQtNameFilters) {
  // The notation alternates caption and pattern, split by |. A caption that already shows its
  // pattern in parentheses is kept as it is, less the trailing space, and the pattern is not added
  // twice.
  EXPECT_EQ(naarNaamfilters("kurvelbestanden (*.kvl) |*.kvl|alle bestanden (*.*)|*.*"),
            (QStringList{"kurvelbestanden (*.kvl)", "alle bestanden (*.*)"}));
  // Qt reads patterns from the parentheses, separated by spaces. A caption without them gets its
  // patterns added, and the semicolon becomes a space.
  EXPECT_EQ(naarNaamfilters("Tekst|*.txt;*.log"), (QStringList{"Tekst (*.txt *.log)"}));
  // An empty filter does not give an empty list but falls back to the program's two usual entries.
  EXPECT_EQ(naarNaamfilters(""), (QStringList{"kurvelbestanden (*.kvl)", "alle bestanden (*.*)"}));
}

} // namespace
} // namespace kurvel
