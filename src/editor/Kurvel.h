#pragma once
#include "editor/Aanzicht.h"
#include "editor/Commandorij.h"
#include "editor/Document.h"
#include "editor/Functie.h"
#include "editor/Functieomgeving.h"
#include "editor/Klikmodus.h"
#include "editor/Klikrust.h"
#include "editor/Uitlijnbron.h"
#include "editor/Verbindingsbeeld.h"
#include "engine/Casteljau.h"
#include "engine/Tekenomgeving.h"
#include "geometry/Mat.h"
#include "geometry/Punt.h"
#include "model/Coord.h"
#include "model/Modelomgeving.h"
#include "persistence/Opslag.h"
#include "persistence/Opslagomgeving.h"
#include "platform/Platform.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kurvel {

class Kleurtjes;
struct Klikmodi;

// The toolbar buttons whose state the editor sets, looked up once.
struct Werkbalkknoppen {
  explicit Werkbalkknoppen(Werkbalk& tb);
  Knop& undo;
  Knop& redo;
  Knop& MengFuncties;
  Knop& Graad;
  Knop& SplinePunt;
  Knop& SplineRechthoek;
  Knop& SplineHelft;
};

// The menu items whose state the editor sets, looked up once.
struct Menuitems {
  explicit Menuitems(Menubalk& menu);
  MenuItem& Mengfuncties;
  MenuItem& Delete;
  MenuItem& Undo;
  MenuItem& Redo;
  MenuItem& DetailLow;
  MenuItem& DetailMedium;
  MenuItem& DetailHigh;
  MenuItem& SlepenDetail;
  MenuItem& Slepen2Punten;
  MenuItem& Print;
  MenuItem& TekenVierkant;
};

// The main window Kurvel: owner of all editing state. Model, engine and
// history receive this object at creation through the small interface each
// names (Modelomgeving, Tekenomgeving, Opslagomgeving); no part keeps its
// own reference to the model, which New replaces.
class Kurvel : public Vensterluisteraar,
               public Oppervlakluisteraar,
               public Modelomgeving,
               public Tekenomgeving,
               public Opslagomgeving,
               public Documentomgeving,
               public Functieomgeving {
public:
  Kurvel(Hoofdvenster& venster, Instellingenvenster& instellingenvenster, Bestandssysteem& fs);
  ~Kurvel() override;
  Kurvel(const Kurvel&) = delete;
  Kurvel& operator=(const Kurvel&) = delete;

  // Public fields.
  std::int32_t Straal = 0;
  Kleur Datakleur = 0;
  Kleur controlkleur = 0;
  Kleur lijnkleur = 0;
  Kleur krommekleur = 0;
  Kleur doekkleur = 0;
  Kleur splinekleur = 0;
  std::int32_t berngrootte = 0;
  std::int32_t Schaal = 0;
  std::unique_ptr<Coord> c;
  std::unique_ptr<Casteljau> cast;
  std::unique_ptr<Opslag> ops;
  bool VerhoogGraad = false;
  bool segment = false;
  bool mengstat = false;
  bool Rechthoek = false;
  bool beideslp = false;

  // Fields the other parts of the editor read as well.
  Mat mat;
  bool slependetail = false;
  bool printt = false;
  bool tekenvierkant = false;
  float graad = -1;
  std::optional<Punt> beginpunt;
  std::optional<Punt> eindpunt;
  double oudestap = 0;
  std::array<Kleur, 8> kleuren{};
  // The curve as a document: its file, its changed state and title, and the
  // question before unsaved work is lost.
  Document document;

  // The window's controls.
  Hoofdvenster& venster;
  Oppervlak& Doek;
  Oppervlak& meng;
  Werkbalk& Tb;
  Menubalk& menu;
  Bestandsdialoog CD;
  Bestandssysteem& fs;
  MenuItem& mnt(const std::string& naam) override { return menu.item(naam); }
  Werkbalkknoppen knop;
  Menuitems item;
  // The view beyond the canvas's scale: equal scale, panning, fitting.
  Aanzicht aanzicht{Doek};
  // Escape has put the left button back to placing points on the pieces.
  Klikrust klikrust;

  // The settings dialog, created (opening the settings file) on first use.
  Kleurtjes& kleurtjes() override;
  bool heeftKleurtjes() const { return kleurtjes_ != nullptr; }

  // Messages: with the window's caption as title, or without a title of
  // their own.
  void bericht(const std::string& tekst) override;
  void berichtZonderTitel(const std::string& tekst) override;
  // A question with the main window's caption as title: the index of the
  // button chosen (the last when the box is closed without a choice).
  int vraag(const std::string& tekst, const std::vector<std::string>& knoppen) override;

  // Redraws what is current: the pieces while the curve is split, the
  // whole curve otherwise, each with the command states and the blending
  // panel of its view.
  void herteken() override;

  // What the model, the engine and the history ask of the editor.
  bool segmenteert() const override { return segment; }
  void zetSegmenteren(bool s) override { segment = s; }
  void legVast() override;
  std::string schrijfmelding(const Schrijfresultaat& r) const override;
  std::string mapmelding(const Mapfout& f) const override;
  Coord& model() override { return *c; }
  bool beideSlepen() const override { return beideslp; }
  std::int32_t straal() const override { return Straal; }
  Kleur kleurKromme() const override { return krommekleur; }
  Kleur kleurSpline() const override { return splinekleur; }
  Kleur kleurLijn() const override { return lijnkleur; }
  void wisDoek() override;
  void krommestanden() override;
  void stukstanden() override;

  // What the document asks of the editor.
  Inhoudsafdruk documentafdruk() const override;
  std::optional<Documentstempel> documentstempel() const override;
  bool bewaarDocument() override { return bewaar(); }
  void toonTitel(const std::string& titel) override { venster.zetTitel(titel); }

  // Start-up (Initialize), then the window events.
  void Initialize();
  void Load() override;
  void Resize() override;
  void Paint() override; // the canvas's Paint event
  void menuKlik(const std::string& naam) override;
  // Both run the command of the name (commands/Commandotabel), then show
  // the mode; a name that has none is a programming error (std::logic_error).
  void knopKlik(const std::string& key) override;
  void sluitVerzoek() override { mntBestandExit_Click(); }
  bool sessieEinde(bool vragenMag) override;
  // A t typed into the status bar.
  void tIngevoerd(const std::string& tekst) override;

  // Canvas mouse handling.
  void MouseDown(int Button, int Shift, float X, float Y) override;
  void MouseMove(int Button, int Shift, float X, float Y) override;
  void MouseUp(int Button, int Shift, float X, float Y) override;

  // Drawing primitives.
  void teken_gekleurdpunt(int i, bool data) override;
  void teken_splinepunt(int i, int j, bool data) override;
  void teken_lijn(const Punt& P1, const Punt& P2, Kleur kleur, std::int32_t dikte) override;
  void teken_reeks_lijnen(const float* x, const float* y, std::size_t n, const Punt& vorige, Kleur kleur,
                          std::int32_t dikte) override;

  // The blending-function panel.
  void teken_meng();
  void teken_mengfuncties();

  // Commands.
  void mntBestandNieuw_Click();
  void mntBestandOpenen_Click();
  void mntBestandBewaren_Click();
  void mntBestandExit_Click();
  void mntBewerkenSplinePunt_Click();
  void mntBewerkenSplineRechthoek_Click();
  void mntBewerkenSplineHelft_Click();
  void mntBewerkenVerhoogGraad_Click();
  void mntBewerkenUndo_Click();
  void mntBewerkenRedo_Click();
  void mntBewerkenDelete_Click();
  void mntBewerkenMengfuncties_Click();
  void mntBeeldInzoemen_Click();
  void mntBeeldUitzoemen_Click();
  void mntBeeldNormaal_Click();
  // Escape: every armed mode of the left button left, back to placing points.
  void mntBewerkenTerug_Click();
  void mntOptiesDetailLow_Click();
  void mntOptiesDetailMedium_Click();
  void mntOptiesDetailHigh_Click();
  void mntOptiesSlepenDetail_Click();
  void mntOptiesSlepen2Punten_Click();
  void mntOptiesKleuren_Click();
  void mntOptiesPrint_Click();
  void mntOptiesTekenVierkant_Click();
  void Tb_ButtonClick(const std::string& Key);
  // The toolbar's own handlers of the split modes and the blending panel.
  void knopSplinePunt();
  void knopSplineRechthoek();
  void knopSplineHelft();
  void knopMengFuncties();
  // Open's steps after the dialog: read the file, restart the history with it
  // as entry 2, redraw. Also used for a file named on the command line.
  void openBestand(const std::string& pad);

  // A double click that a feature takes (a point's coordinates); any other
  // is a press as before.
  void DblClick(int Button, int Shift, float X, float Y) override;
  // Ctrl + wheel zooms about the mouse, the wheel scrolls up and down, with
  // Shift sideways.
  void MouseWheel(int dx, int dy, int Shift, float X, float Y) override;

  // Shows which mode the left button is in: the hint line and the canvas
  // pointer. Run after every command and gesture that may change a mode.
  void toonModus();

  // The history directory.
  void maak_undomap();
  bool map_bestaat(const std::string& path);

  // --- What the features beyond these handlers (commands/) reach ---
  // Each is installed once, before start-up, and lives as long as the
  // window; it registers its overlays and commands when it is made.
  void neemFunctie(std::unique_ptr<Functie> functie) override;
  std::span<const std::unique_ptr<Functie>> functies() const override { return functies_; }
  void registreerOverlay(Overlayplek plek, Overlayplaats plaats, Overlay& overlay) override;
  void registreerCommando(std::string naam, std::function<void()> uitvoeren) override;
  bool heeftCommando(std::string_view naam) const;
  // The names of every menu command, the window's own and the features'.
  std::vector<std::string> menucommandonamen() const;
  void wapen(Klikmodus* modus) override { eenmalig_ = modus; }
  Klikmodus* gewapend() const { return eenmalig_; }
  bool puntOnder(float X, float Y) const override;
  // The radius changes with the step as the zoom commands change it.
  void zoomStap(float X, float Y, bool in) override;
  bool puntSleept() const override { return puntGedrukt_; }
  std::optional<Punt> muispositie() const override { return muispositie_; }
  // Before the first cut the gestures act on the whole curve.
  bool opStukken() const override;
  bool heeftModel() const override { return c != nullptr; }
  Casteljau& stukken() override { return *cast; }
  Opslag& historie() override { return *ops; }
  void zetModiUit() override {
    Rechthoek = false;
    VerhoogGraad = false;
  }
  Document& huidigDocument() override { return document; }
  void beeldNormaal() override { mntBeeldNormaal_Click(); }
  Hoofdvenster& hoofdvenster() override { return venster; }
  Oppervlak& doek() override { return Doek; }
  Oppervlak& paneel() override { return meng; }
  bool paneelGetoond() const override { return mengstat; }
  Bestandssysteem& bestanden() override { return fs; }
  Aanzicht& beeldaanzicht() override { return aanzicht; }
  void zetStraal(std::int32_t straal) override { Straal = straal; }
  Kleur kleurPunt() const override { return Datakleur; }
  Kleur kleurDoek() const override { return doekkleur; }
  const std::array<Kleur, 8>& kleurenreeks() const override { return kleuren; }

private:
  // Bewaren's steps: true once the curve is written.
  bool bewaar();
  // Exit's steps once nothing unsaved stands in the way.
  void sluitAf();
  // After every event that may change the curve or the history: the undo
  // and redo commands' states and the title follow what it left.
  void naGebeurtenis();
  // Runs naGebeurtenis when the event's handler returns, on every path;
  // not when it ends in an exception, which changed nothing to show.
  struct Nawerk {
    explicit Nawerk(Kurvel& k) : kurvel(k), uitzonderingen(std::uncaught_exceptions()) {}
    ~Nawerk() {
      if (std::uncaught_exceptions() == uitzonderingen)
        kurvel.naGebeurtenis();
    }
    Nawerk(const Nawerk&) = delete;
    Nawerk& operator=(const Nawerk&) = delete;
    Kurvel& kurvel;
    int uitzonderingen;
  };
  // A left click does something else than add a point.
  bool modusGewapend();
  // The canvas pointer for the mouse at (X, Y) with no button held.
  void toonAanwijzer(float X, float Y);
  void vul_kleuren();
  void lees_instellingen();
  void historieknoppen();
  void rubberband(float X, float Y);
  // Where a point placed at (X, Y) lands under the snapping options: a new
  // point, or the point the drag in progress moves.
  Punt landing(float X, float Y, int Shift, bool nieuw);

  // The mode of the left button now: an armed one-shot click, else the
  // one the flags choose.
  Klikmodus& klikmodus();
  // After a click that split the curve or raised a degree: recorded and shown.
  void naStukklik(float X, float Y);
  // A left press in each of the window's own modes (Klikmodi).
  friend struct Klikmodi;
  void klikPunt(float X, float Y, int Shift);
  void klikRechthoek(float X, float Y, int Shift);
  void klikGraad(float X, float Y, int Shift);
  void klikSplits(float X, float Y, int Shift);
  void klikRust(float X, float Y, int Shift);
  std::unique_ptr<Klikmodi> klikmodi_;
  // Where the mouse was last seen over the canvas; nothing before that.
  std::optional<Punt> muispositie_;

  // The gesture in progress on the canvas, so that a move or release acts
  // only on what a press on the canvas began.
  bool rechthoekGedrukt_ = false; // a left press began a rectangle drag
  bool puntGedrukt_ = false;      // a right press began a point drag
  bool puntGekozen_ = false;      // ... and found a point to move
  bool sleepOpStukken_ = false;   // ... among the pieces
  bool stapVerlaagd_ = false;     // ... and lowered the step to the coarse one

  // The panel's own Paint event replots it.
  struct Mengluisteraar : Oppervlakluisteraar {
    explicit Mengluisteraar(Kurvel& k) : kurvel(k) {}
    void Paint() override { kurvel.teken_mengfuncties(); }
    void MouseDown(int Button, int /*Shift*/, float X, float /*Y*/) override {
      if (Button == 1)
        kurvel.meld([X](Functie& f) { f.paneelSleep(X); });
    }
    void MouseMove(int Button, int /*Shift*/, float X, float /*Y*/) override {
      if (Button == 1)
        kurvel.meld([X](Functie& f) { f.paneelSleep(X); });
    }
    Kurvel& kurvel;
  };

  // Every feature told that the mouse is over the canvas at (X, Y).
  void muisOver(float X, float Y) {
    meld([X, Y](Functie& f) { f.muisOver(X, Y); });
  }
  // The overlays of each place, in their fixed order.
  void tekenOverlays(Overlayplek plek);
  struct Geregistreerd {
    Overlayplek plek;
    Overlayplaats plaats;
    Overlay* overlay;
  };
  std::vector<Geregistreerd> overlays_;
  std::vector<std::pair<std::string, std::function<void()>>> commandos_;
  Klikmodus* eenmalig_ = nullptr;

  Instellingenvenster& instellingenvenster_;
  std::unique_ptr<Kleurtjes> kleurtjes_;
  Mengluisteraar mengluisteraar_;
  // Last, so that the features go before the rest of the window.
  std::vector<std::unique_ptr<Functie>> functies_;
};

} // namespace kurvel
