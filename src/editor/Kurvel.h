#pragma once
#include "editor/Aanzicht.h"
#include "editor/Analyse.h"
#include "editor/Document.h"
#include "editor/Klikrust.h"
#include "editor/Uitlijning.h"
#include "editor/Verbindingsbeeld.h"
#include "editor/Verbindingssleep.h"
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
#include <memory>
#include <optional>
#include <string>

namespace kurvel {

class Kleurtjes;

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
  MenuItem& GladdeLijnen;
  MenuItem& Statusbalk;
  MenuItem& Cursor;
  MenuItem& Constructie;
  MenuItem& Gewichten;
  MenuItem& Krommingskam;
  MenuItem& Hodograaf;
  MenuItem& GelijkeSchaal;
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
               public Documentomgeving {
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
  bool gladdelijnen = false; // smooth drawing of canvas and panel; on at start-up
  float graad = -1;
  std::optional<Punt> beginpunt;
  std::optional<Punt> eindpunt;
  double oudestap = 0;
  std::array<Kleur, 8> kleuren{};
  // The analysis views and the t cursor; the status bar's fields (on at start).
  Analyse analyse;
  bool statusbalk = true;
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
  MenuItem& mnt(const std::string& naam) { return menu.item(naam); }
  Werkbalkknoppen knop;
  Menuitems item;
  // The view beyond the canvas's scale: equal scale, panning, fitting.
  Aanzicht aanzicht{Doek};
  // Escape has put the left button back to placing points on the pieces.
  Klikrust klikrust;

  // The settings dialog, created (opening the settings file) on first use.
  Kleurtjes& kleurtjes();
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
  void herteken();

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
  // One scale on both axes in the normal view, and the view that shows the
  // whole curve (commands/Beeldcommandos.cpp).
  void mntBeeldGelijkeSchaal_Click();
  void mntBeeldPassend_Click();
  // The keyboard's pan: a tenth of the window, as a notch of the wheel.
  void mntBeeldSchuifLinks_Click();
  void mntBeeldSchuifRechts_Click();
  void mntBeeldSchuifOmhoog_Click();
  void mntBeeldSchuifOmlaag_Click();
  // Shows every control point of the model with a margin, at the scale
  // proportion of the view; the radius follows as zooming makes it. An
  // empty model leaves the view as it is.
  void toonPassend(const Coord& model);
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
  void mntHelpSneltoetsen_Click();
  void mntHelpOver_Click();
  void mntOptiesGladdeLijnen_Click();
  void mntBeeldStatusbalk_Click();
  void mntAnalyseCursor_Click();
  void mntAnalyseConstructie_Click();
  void mntAnalyseGewichten_Click();
  void mntAnalyseKrommingskam_Click();
  void mntAnalyseHodograaf_Click();
  void mntAnalyseKamLanger_Click();
  void mntAnalyseKamKorter_Click();
  void mntAnalyseTGroter_Click();
  void mntAnalyseTKleiner_Click();
  void mntAnalyseTIetsGroter_Click();
  void mntAnalyseTIetsKleiner_Click();

  // The analysis views over the picture just drawn, and the status bar's
  // fields of the curve (degree, pieces, length, t and curvature).
  void teken_analyse();
  // The status bar's fields of the mouse at (X, Y): position, nearest
  // control point, nearest point of the curve.
  void toonMuisstatus(float X, float Y);
  // The blending panel's t line: a press or drag at panel x sets t.
  void sleepT(float x);
  void Tb_ButtonClick(const std::string& Key);
  // The toolbar's own handlers of the split modes and the blending panel.
  void knopSplinePunt();
  void knopSplineRechthoek();
  void knopSplineHelft();
  void knopMengFuncties();
  // Open's steps after the dialog: read the file, restart the history with it
  // as entry 2, redraw. Also used for a file named on the command line.
  void openBestand(const std::string& pad);

  // Editing single control points (commands/Puntcommandos.cpp): a point
  // inserted at the nearest edge of the control polygon, the nearest point
  // deleted, exact coordinates typed. Each change is one history entry. The
  // menu items arm the next left click on the canvas for it; Ctrl + left
  // click inserts, Ctrl + right click deletes, a double click on a point
  // opens its coordinates.
  enum class Puntklik { Geen, Invoegen, Verwijderen, Coordinaten };
  Puntklik puntklik = Puntklik::Geen;
  void mntBewerkenPuntInvoegen_Click();
  void mntBewerkenPuntVerwijderen_Click();
  void mntBewerkenCoordinaten_Click();
  void voegPuntIn(float X, float Y);
  void verwijderPunt(float X, float Y);
  void bewerkCoordinaten(float X, float Y);
  void DblClick(int Button, int Shift, float X, float Y) override;
  // Ctrl + wheel zooms about the mouse, the wheel scrolls up and down, with
  // Shift sideways.
  void MouseWheel(int dx, int dy, int Shift, float X, float Y) override;
  // The inverse of VerhoogGraad (commands/Graadverlaagcommando.cpp), the
  // closest curve by least squares or by its largest deviation.
  void mntBewerkenGraadVerlagen_Click();
  void mntBewerkenGraadVerlagenMinimax_Click();
  void verlaagGraad(Verlagingsmaat maat);
  // Curves out to SVG, PDF, PNG and CSV, and in from SVG
  // (commands/Uitwisselcommandos.cpp).
  void mntBestandExporteren_Click();
  void mntBestandImporteren_Click();
  // Importeren's steps after the dialog: read the SVG drawing at pad and
  // make it the curve, one history entry. Also used for an SVG file named
  // on the command line.
  void importeerSvg(const std::string& pad);

  // The kinds of the joints (commands/Verbindingscommandos.cpp): the joint
  // nearest to where the mouse was last over the canvas takes the kind at
  // once, one history entry; or every joint becomes smooth.
  void mntBewerkenVerbindingHoek_Click();
  void mntBewerkenVerbindingGlad_Click();
  void mntBewerkenVerbindingSymmetrisch_Click();
  void mntBewerkenVerbindingAllesGlad_Click();
  // Snapping (Opties > Uitlijnen), each a switch with its check mark, and
  // the grid's step.
  Uitlijning uitlijning;
  void mntOptiesUitlijnenRaster_Click();
  void mntOptiesUitlijnenHoeken_Click();
  void mntOptiesUitlijnenPunten_Click();
  void mntOptiesUitlijnenKromme_Click();
  void mntOptiesUitlijnenStap150_Click();
  void mntOptiesUitlijnenStap300_Click();
  void mntOptiesUitlijnenStap600_Click();
  void mntOptiesUitlijnenStap1200_Click();

  // Shows which mode the left button is in: the hint line and the canvas
  // pointer. Run after every command and gesture that may change a mode.
  void toonModus();

  // The history directory.
  void maak_undomap();
  bool map_bestaat(const std::string& path);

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
  bool modusGewapend() const;
  // A control point's drawn circle covers (X, Y).
  bool puntOnder(float X, float Y) const;
  // The canvas pointer for the mouse at (X, Y) with no button held.
  void toonAanwijzer(float X, float Y);
  void vul_kleuren();
  void lees_instellingen();
  void historieknoppen();
  void rubberband(float X, float Y);
  // One zoom step in (halving the view) or out about (X, Y), the radius
  // with it as the zoom commands change it.
  void zoomStap(float X, float Y, bool in);
  // Moves the view by notches of the wheel: zijwaarts to the right, omlaag down.
  void schuifStappen(double zijwaarts, double omlaag);
  // The part of the canvas the window shows, in twips from its top-left.
  double zichtbaarBreedte() const;
  double zichtbaarHoogte() const;
  // The piece table is what the canvas shows: spline mode with at least one
  // cut. Before the first cut the gestures act on the whole curve.
  bool opStukken() const;

  // The joint kinds: the one nearest the mouse set, and the joints drawn.
  void zetVerbinding(Verbindingssoort soort);
  void teken_verbindingen();
  // Where a point placed at (X, Y) lands under the snapping options: a new
  // point, or the point the drag in progress moves.
  Punt landing(float X, float Y, int Shift, bool nieuw);
  void zetRasterstap(double stap);
  // What the drag in progress moves to keep the joints beside the point.
  std::optional<Verbindingssleep> verbindingssleep_;
  Verbindingsbeeld verbindingsbeeld_;
  std::vector<Vlakvector> verbindingswerk_; // the status bar's measure of a joint

  // The armed one-shot click of the point commands, done at (X, Y).
  void doePuntklik(float X, float Y);
  // A typed coordinate (as is X or Y) by the number rules of the dialogs,
  // or nothing after a message.
  std::optional<float> leesCoordinaat(const std::string& as, const std::string& tekst);
  // A left press that may be the first of a double click on a point keeps
  // what it found, so that the double click can take the press back.
  void onthoudVoorKlik(float X, float Y);
  void neemKlikTerug();
  struct Voorklik {
    bool geldig = false;
    Kurvelbestand inhoud;
    bool segment = false;
    int versie = 0, maxversie = 0;
  };
  Voorklik voorklik_;
  // Where the mouse was last seen over the canvas; nothing before that.
  std::optional<Punt> muispositie_;
  // A number typed in the export dialog, within [laag, hoog] (or 0 where
  // nul allows it), or nothing after a message.
  std::optional<double> leesExportgetal(const std::string& wat, const std::string& tekst, double laag, double hoog,
                                        bool nul);
  // The export dialog's last choices and the files last chosen, offered again.
  struct Exportgeheugen {
    int filter = 1;
    std::string tolerantie = "0.01";
    bool controlepunten = false;
    int schaal = 1;
    std::string stap = "0";
  };
  Exportgeheugen exportkeuze_;
  std::string exportpad_;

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
        kurvel.sleepT(X);
    }
    void MouseMove(int Button, int /*Shift*/, float X, float /*Y*/) override {
      if (Button == 1)
        kurvel.sleepT(X);
    }
    Kurvel& kurvel;
  };
  // Sets t and shows it: the views, the panel and the status bar.
  void zetT(double t);
  // The piece the t cursor belongs to: the one nearest to (X, Y).
  void kiesCursorstuk(float X, float Y);

  Instellingenvenster& instellingenvenster_;
  std::unique_ptr<Kleurtjes> kleurtjes_;
  Mengluisteraar mengluisteraar_;
};

} // namespace kurvel
