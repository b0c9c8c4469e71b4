#pragma once
#include "platform/Venster.h"
#include "platform/qt/QtOppervlak.h"

#include <QMainWindow>

#include <array>
#include <map>
#include <optional>
#include <string>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QToolBar;

namespace kurvel {

// The main window on Qt: toolbar and menu bar built from the layout tables,
// the canvas Doek and the blending panel meng as children of the client
// area below the toolbar. Every change the core makes to a button or menu
// item is mirrored onto its widget.
class QtHoofdvenster : public QMainWindow, public Hoofdvenster {
  Q_OBJECT
public:
  explicit QtHoofdvenster(QWidget* ouder = nullptr);
  ~QtHoofdvenster() override;

  // The widgets, for tests and for the program.
  QtOppervlak& doekWidget() { return *doek_; }
  QtOppervlak& mengWidget() { return *meng_; }
  QToolBar& werkbalkWidget() { return *tbWidget_; }
  // The toolbar action with this key, the menu action (or the submenu's
  // action) with this name; null when unknown.
  QAction* knopActie(const std::string& key) const;
  QAction* menuActie(const std::string& naam) const;

  // Twips per pixel of this window's screen.
  double twipsPerPixelX() const;
  double twipsPerPixelY() const;

  void zetLuisteraar(Vensterluisteraar* l) override { luisteraar_ = l; }
  Oppervlak& Doek() override { return *doek_; }
  Oppervlak& meng() override { return *meng_; }
  Werkbalk& Tb() override { return tb_; }
  Menubalk& menu() override { return menubalk_; }
  double Width() const override;
  double Height() const override;
  double ScaleWidth() const override;
  double ScaleHeight() const override;
  void Refresh() override;
  void MsgBox(const std::string& tekst, const std::optional<std::string>& titel) override;
  int MsgBoxKeuze(const std::string& tekst, const std::optional<std::string>& titel,
                  const std::vector<std::string>& knoppen) override;
  bool ShowOpen(Bestandsdialoog& cd) override;
  bool ShowSave(Bestandsdialoog& cd) override;
  char decimaalteken() const override;
  void toonModus(const std::string& hint) override;
  void toonStatus(Statusveld veld, std::string_view tekst) override;
  void toonT(std::string_view tekst) override;
  void toonStatusvelden(bool aan) override;
  void sluit() override;
  void zetTitel(const std::string& titel) override;
  std::optional<Coordinaatteksten> vraagCoordinaten(const Coordinaatteksten& huidig) override;
  void toonMelding(const std::string& tekst) override;
  std::optional<Exportkeuze> vraagExportopties(const Exportkeuze& k, const Exportvelden& velden) override;
  std::optional<std::vector<std::uint8_t>> doekAlsPng(int schaal) override;

  // The hint line below the canvas.
  QLabel& modusWidget() { return *modus_; }
  // The status bar's fields, its t box and the row that holds them.
  QLabel& statusWidget(Statusveld veld) { return *velden_[static_cast<std::size_t>(veld)]; }
  QLineEdit& tWidget() { return *tVak_; }
  QToolBar& statusveldenWidget() { return *veldenbalk_; }

  // The session manager asks before the desktop session ends: false when
  // the core wants it cancelled. vragenMag: the user may be asked.
  bool sessieMagEindigen(bool vragenMag);
  // Whether a passing message fits the status line whole.
  bool pastInStatusregel(const std::string& tekst) const;

protected:
  // The modal dialogs themselves: a message box with its title as it
  // appears, and the file dialog, answering the chosen path or nothing for
  // cancel. A window that answers them without showing anything (for tests)
  // overrides these two.
  virtual void toonBericht(const std::string& tekst, const std::string& titel);
  virtual std::optional<std::string> kiesBestand(bool opslaan, const Bestandsdialoog& cd);
  // The coordinates dialog shown modally: the confirmed texts, or nothing.
  virtual std::optional<Coordinaatteksten> toonCoordinaten(const Coordinaatteksten& huidig);
  // The export dialog shown modally: the confirmed choices, or nothing.
  virtual std::optional<Exportkeuze> toonExportopties(const Exportkeuze& k, const Exportvelden& velden);
  // The filter the last file dialog was left with, counted from 1; a
  // dialog that answers for a test leaves it as it was.
  int gekozenFilter_ = 1;
  // A question box with these buttons: the index of the one chosen.
  virtual int kiesKnop(const std::string& tekst, const std::string& titel, const std::vector<std::string>& knoppen);

  bool eventFilter(QObject* object, QEvent* e) override;
  void showEvent(QShowEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  // Space held: a left drag on the canvas pans.
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;

private:
  void bouwWerkbalk();
  void bouwMenus();
  void bouwStatusvelden();
  void toonKnop(const Knop& k);
  void toonMenuItem(const MenuItem& m);
  void knopGeklikt(const std::string& key);
  void menuGekozen(const std::string& naam);
  void zorgVoorLoad();
  // The client area below menu bar and toolbar, in pixels, also before the
  // window is first shown.
  QSize clientGrootte() const;

  Werkbalk tb_;
  Menubalk menubalk_;
  Vensterluisteraar* luisteraar_ = nullptr;
  QWidget* centraal_ = nullptr;
  QtOppervlak* doek_ = nullptr;
  QtOppervlak* meng_ = nullptr;
  QToolBar* tbWidget_ = nullptr;
  QLabel* modus_ = nullptr;
  QToolBar* veldenbalk_ = nullptr;
  std::array<QLabel*, Statusvelden> velden_{};
  QLineEdit* tVak_ = nullptr;
  int wielRest_ = 0; // wheel turn not yet used for a zoom step, in eighths of a degree
  std::map<std::string, QAction*> knoppen_;
  std::map<std::string, QAction*> menuActies_;
  std::map<std::string, QMenu*> menus_;
  bool geladen_ = false;
  bool sluiten_ = false;
};

// The file dialog's filter in its stored notation ("text|pattern|text|
// pattern") as Qt name filters; the two filters of curve files when empty.
QStringList naarNaamfilters(const std::string& filter);

// The chosen name with the default extension appended when it has none.
std::string metStandaardextensie(const std::string& pad, const std::string& defaultExt);

} // namespace kurvel
