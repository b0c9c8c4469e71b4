#pragma once
#include "platform/Venster.h"

#include <QColor>
#include <QDialog>

#include <functional>
#include <map>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;

namespace kurvel {

// The settings dialog "Instellingen Formulier": six colour buttons, the text
// boxes Straal and bern, and Exit (also pressed by Escape). Controls keep
// their designed places and sizes in twips.
class QtInstellingenvenster : public QDialog, public Instellingenvenster {
  Q_OBJECT
public:
  explicit QtInstellingenvenster(QWidget* ouder = nullptr);

  // For tests: when set, the colour dialog is not shown; the answer is the
  // chosen colour (0x00BBGGRR) or nothing for cancel.
  std::function<std::optional<Kleur>()> kleurAntwoord;
  // For tests: runs inside a modal showing, once its event loop runs; the
  // dialog closes afterwards unless the function closed it.
  std::function<void(QtInstellingenvenster&)> bijModaal;

  QLineEdit& vak(Tekstvak v) { return v == Tekstvak::Straal ? *straal_ : *bern_; }
  // The button with the name of its control (Datakleur, ..., Exit); null
  // when unknown.
  QPushButton* knop(const std::string& naam) const;

  void zetLuisteraar(Instellingenluisteraar* l) override { luisteraar_ = l; }
  std::string Text(Tekstvak v) const override;
  void setText(Tekstvak v, const std::string& tekst) override;
  void toonModaal() override;
  void toon() override;
  void sluit() override;
  bool zichtbaar() const override { return isVisible(); }
  std::optional<Kleur> ShowColor(Kleur begin) override;
  void toonKleur(const std::string& knop, Kleur kleur) override;

  // The colour the last colour dialog opened at.
  QColor laatsteBegin() const { return laatsteBegin_; }
  // The swatch of a colour button; null when unknown.
  QWidget* staal(const std::string& knop) const;

protected:
  bool eventFilter(QObject* object, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

public slots:
  // Escape: the Exit button.
  void reject() override;

private:
  QRect inTwips(int left, int top, int width, int height) const;
  QLabel* label(const char* naam, const char* tekst, const QFont& font, QRect plaats);
  QPushButton* maakKnop(const char* naam, const char* tekst, QRect plaats);
  QLineEdit* maakVak(const char* naam, Tekstvak v, QRect plaats);
  void klik(const std::string& naam);
  // Beside the main window, on the side where the screen has room.
  void plaatsNaastOuder();

  Instellingenluisteraar* luisteraar_ = nullptr;
  QLineEdit* straal_ = nullptr;
  QLineEdit* bern_ = nullptr;
  std::map<std::string, QPushButton*> knoppen_;
  std::map<std::string, QWidget*> stalen_;
  QColor laatsteBegin_;
  bool sluiten_ = false;
};

// A label's text fits its box: each line within the width, all lines within
// the height.
bool pastInVak(const QLabel& l);
// Makes the label's font smaller, in half points, until its text fits.
void maakPassend(QLabel& l);

} // namespace kurvel
