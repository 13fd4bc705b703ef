// Pictures of both programs, made from their own windows offscreen, for the README
// (docs/images) and the help guides (docs/help/<language>), so that they can be
// remade whenever a window changes: scripts/captures.sh builds and runs this program.
// Each study is set up as a designer would: typed into its window, computed, then shown.
//
// Usage: captures <source folder>
#include "camdesign/CamesConjuguees.h"
#include "camdesign/DatoCama.h"
#include "camdesign/Dessins.h"
#include "camdesign/Enregistrement.h"
#include "camprint/Enregistrement.h"
#include "frame/Demarrage.h"
#include "modules/Modules.h"
#include "frame/OuvertureCame.h"
#include "generators/frame/ServicesGene.h"
#include "generators/mechanisms/Mecanismes.h"
#include "generators/mechanisms/ModeleMecanisme.h"
#include "globoidal/Enregistrement.h"
#include "globoidal/GlobiqueIndexeur.h"
#include "indexers/CylindriqueIndexeur.h"
#include "indexers/Enregistrement.h"
#include "inertia/Enregistrement.h"
#include "inertia/Inerties.h"
#include "laweditors/Choix.h"
#include "laweditors/Enregistrement.h"
#include "localisation/Persona.h"
#include "localisation/Textes.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "results/Resultat.h"
#include "results/SeleSauv.h"
#include "state/DocumentCame.h"
#include "state/Etat.h"
#include "state/SaisieNotee.h"
#include "state/Services.h"
#include "support/Support.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <cstdio>
#include <memory>

namespace {

QString Sources;
int Fautes = 0;

// Each key reaches the field as typed, so the window's own checks run.
void Tape(QLineEdit* champ, const QString& texte)
{
    champ->clear();
    QTest::keyClicks(champ, texte);
}

template <class T>
T* Trouve()
{
    for (QWidget* w : QApplication::allWidgets())
        if (auto* t = qobject_cast<T*>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// The widget as it paints itself, once its layout has settled; a missing window or an
// empty picture counts as a fault, so the script fails rather than keep a stale picture.
void Prend(QWidget* w, const QStringList& chemins, QSize taille = QSize(), int attente = 0)
{
    if (!w) {
        std::fprintf(stderr, "no window for %s\n", qPrintable(chemins.value(0)));
        ++Fautes;
        return;
    }
    if (taille.isValid())
        w->resize(taille);
    w->show();
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // Curves that a timer plots point by point need their time.
    if (attente > 0)
        QTest::qWait(attente);
    const QPixmap p = w->grab();
    for (const QString& c : chemins) {
        QDir().mkpath(QFileInfo(c).path());
        if (p.isNull() || !p.save(c, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(c));
            ++Fautes;
        } else {
            std::printf("%s\n", qPrintable(c));
        }
    }
}

QString Aide(const char* langue, const char* nom)
{
    return Sources + QStringLiteral("/docs/help/%1/%2").arg(QLatin1String(langue), QLatin1String(nom));
}

// The sketches of the cam types, as the data and results windows draw them: letters only,
// the same picture in every language.
void CroquisTypes(const char* langue)
{
    const struct {
        void (*dessine)(QPainter&, const QRectF&);
        const char* nom;
    } croquis[] = {{DessineCameAngulaire, "croquis_angulaire.png"},
                   {DessineCameLineaire, "croquis_lineaire.png"},
                   {DessineCameCylindrique, "croquis_cylindrique.png"},
                   {DessineCameCylindriqueOscillante, "croquis_oscillation.png"}};
    for (const auto& c : croquis) {
        QPixmap image(330, 270);
        image.fill(Qt::white);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            c.dessine(p, QRectF(0, 0, 330, 270));
        }
        const QString chemin = Sources + QStringLiteral("/docs/help/%1/%2").arg(QLatin1String(langue), QLatin1String(c.nom));
        if (!image.save(chemin, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(chemin));
            ++Fautes;
        } else {
            std::printf("%s\n", qPrintable(chemin));
        }
    }
}

QString Readme(const char* nom) { return Sources + QStringLiteral("/docs/images/") + QLatin1String(nom); }

// The studies typed for the pictures are thrown away: closing them asks nothing.
void FermeEtudes() { FermeFenetresAdmises(); }

void Tornavel(const char* colonne, const char* langue, bool readme)
{
    Services = ServicesProgramme{};
    auto dossier = std::make_unique<DossierProgramme>();
    if (!Demarrage(dossier->Chemin())) {
        ++Fautes;
        return;
    }
    EnregistreModulesTornavel();
    FinDemarrage();
    Etat.LangueTravail = QString::fromUtf8(colonne);
    ChargeTextes();

    // A disc cam with an oscillating arm: rise, dwell, return, dwell.
    Services.ChoixCameType(QStringLiteral("Angulaire"));
    if (DatoCama* f = DatoCama::Chargee()) {
        const std::pair<QLineEdit*, const char*> mecanisme[] = {
            {f->Text1, "100"}, {f->Text2, "0"}, {f->Text3, "60"},  {f->Text4, "80"},  {f->Text5, "0"},
            {f->Text6, "10"},  {f->Text18, "60"}, {f->Text7, "2"}, {f->Text8, "1"},   {f->Text9, "20"},
            {f->Text10, "1"},  {f->Text11, "0"}, {f->Text12, "0"}};
        for (const auto& [champ, valeur] : mecanisme)
            Tape(champ, QString::fromLatin1(valeur));
        f->Text13->setText(QStringLiteral("4"));
        f->Text13_LostFocus();
        const char* pages[][5] = {{"30", "45", "120", "MS", "0.5"},
                                  {"", "45", "60", "CYC", "0.5"},
                                  {"", "30", "120", "MSC20", "0.5"},
                                  {"", "30", "60", "SHM", "0.5"}};
        for (const auto& p : pages) {
            if (f->Text14->isEnabled())
                f->Text14->setText(QString::fromLatin1(p[0]));
            f->Text15->setText(QString::fromLatin1(p[1]));
            f->Text16->setText(QString::fromLatin1(p[2]));
            f->Combo1->setEditText(QString::fromLatin1(p[3]));
            f->Text19->setText(QString::fromLatin1(p[4]));
            f->Suivante_Click();
        }
        f->Combo2->setEditText(QStringLiteral("2"));
        f->Calculer_Click();
    }
    Resultat* r = Etat.Document->Calculee() ? Resultat::Instance() : nullptr;
    if (r) {
        r->Onglets()->setCurrentIndex(4);
        QStringList chemins{Aide(langue, "resultat_came.png")};
        if (readme)
            chemins << Readme("came_resultats.png");
        Prend(r, chemins, QSize(900, 640));
    } else {
        Prend(nullptr, {Aide(langue, "resultat_came.png")});
    }
    FermeEtudes();

    // The standard-law chooser: each law's curves with its coefficients.
    Services.AfficheQuelLoi(false);
    Prend(Trouve<QuelLoi>(), {Aide(langue, "lois.png")});
    FermeEtudes();

    // The drum-cam indexer of a catalogue housing, computed, on its developed cam (16 stops
    // on 16 rollers: MS over 90° stays within the rollers' pressure angle).
    Services.AfficheCylindriqueIndexeur();
    if (CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee()) {
        f->DerouleModeles->setEditText(QStringLiteral("CI 100"));
        f->DerouleModeles_Click();
        f->DerouleModeles_LostFocus();
        f->DerouleGalets->setEditText(QStringLiteral("KR 19"));
        f->DerouleGalets_LostFocus();
        f->Text5->setText(QStringLiteral("16"));
        f->Text6->setText(QStringLiteral("16"));
        f->Text7->setText(QStringLiteral("90"));
        f->DerouleLois->setCurrentText(QStringLiteral("MS"));
        f->DerouleLois_LostFocus();
        f->Calculer_Click();
        f->SSTab1->setCurrentIndex(2);
        const std::optional<TravailSuivi> travail = TravailDe(f);
        Prend(travail && travail->calcule() ? f : nullptr, {Aide(langue, "tambour.png")}, QSize(900, 640));
    } else {
        Prend(nullptr, {Aide(langue, "tambour.png")});
    }
    FermeEtudes();

    // The globoidal indexer's data page.
    Services.AfficheGlobiqueIndexeur();
    Prend(Trouve<GlobiqueIndexeur>(), {Aide(langue, "globique.png")});
    FermeEtudes();

    // The inertia calculator with a steel disc typed and added to the list (the window
    // is modal in the program; here it is shown without its event loop).
    {
        Inerties in;
        in.show();
        in.ChoixSolide(1);
        in.MasseSpecifique->click();
        Tape(in.Text6, QStringLiteral("400"));
        Tape(in.Text8, QStringLiteral("50"));
        in.Plus->click();
        Prend(in.Grille1->Rows() == 2 ? &in : nullptr, {Aide(langue, "inerties.png")});
    }
    FermeEtudes();

    DialoguesScriptes::Efface();
    ArreteProgramme();
    dossier.reset();
    Services = ServicesProgramme{};
}

void Zezarododod(const char* colonne, const char* langue, bool readme)
{
    Services = ServicesProgramme{};
    ServicesGene = ServicesGenerateurs{};
    auto dossier = std::make_unique<DossierProgramme>();
    dossier->OuvreBase();
    Etat.LangueTravail = QString::fromUtf8(colonne);
    ChargeTextes();
    EnregistreMecanismes();

    // A slider-crank, computed, its sketch at the start angle.
    FenetreMecanisme* f = OuvreMecanisme(QStringLiteral("BielPist")) ? FenetreOuverte(QStringLiteral("BielPist")) : nullptr;
    if (f) {
        const std::pair<const char*, const char*> valeurs[] = {{"Text1", "40"}, {"Text2", "150"}, {"Text3", "120"}};
        for (const auto& [champ, texte] : valeurs)
            Tape(f->Champ(QString::fromLatin1(champ)), QString::fromLatin1(texte));
        if (auto* calculer = f->findChild<QPushButton*>(QStringLiteral("Calculer")))
            QTest::mouseClick(calculer, Qt::LeftButton);
    }
    QStringList chemins{Aide(langue, "mecanisme.png")};
    if (readme)
        chemins << Readme("mecanisme.png");
    Prend(f && TravailCalculeDansUneFenetre() ? f : nullptr, chemins, QSize(), 6000);

    FermeZezarododod();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    dossier.reset();
    Services = ServicesProgramme{};
    ServicesGene = ServicesGenerateurs{};
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: captures <source folder>\n");
        return 2;
    }
    Sources = QString::fromLocal8Bit(argv[1]);
    const struct {
        const char* colonne;
        const char* dossier;
    } langues[] = {{"Français", "fr"}, {"English", "en"}, {"Español", "es"}};
    for (const auto& l : langues) {
        const bool readme = QLatin1String(l.dossier) == QLatin1String("en");
        CroquisTypes(l.dossier);
        Tornavel(l.colonne, l.dossier, readme);
        Zezarododod(l.colonne, l.dossier, readme);
    }
    return Fautes == 0 ? 0 : 1;
}
