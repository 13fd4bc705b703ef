/*
 * Tests for the cam-type chooser and the study windows it leads to. A click on a chooser picture
 * sets the study's type, clears the file name, closes the chooser and then either shows a data
 * window or calls a service. The study open before the click is dropped through a scripted "no" to
 * the save question. Other tests check the refusals: a type without a window, and a choice made
 * while an animation runs. They also check that Quitter leaves the earlier study as it was, the
 * hover captions and layout, the registration of the services and the modal opening. The last
 * tests check the extent and ink of each picture drawn offscreen.
 */
#include "Outils.h"

#include "camdesign/Enregistrement.h"
#include "camdesign/Fenetres.h"
#include "camdesign/calc/EtudeCame.h"
#include "support/Evenements.h"
#include "support/QuestionEnregistrer.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QImage>
#include <QPainter>

namespace {
// Which study window is open now.
QString FenetreOuverte()
{
    // The windows are checked in a fixed order, so the first one that is both loaded and visible
    // wins. An empty string means none is shown.
    if (DatoCama::Chargee() && FenetreEtudeVisible(DatoCama::Chargee()))
        return QStringLiteral("DatoCama");
    if (DoProfil::Chargee() && FenetreEtudeVisible(DoProfil::Chargee()))
        return QStringLiteral("DoProfil");
    if (DoCyl::Chargee() && FenetreEtudeVisible(DoCyl::Chargee()))
        return QStringLiteral("DoCyl");
    if (DoCylOsc::Chargee() && FenetreEtudeVisible(DoCylOsc::Chargee()))
        return QStringLiteral("DoCylOsc");
    return QString();
}
} // namespace

TEST_F(FenetresCame, LesChoixDuSelecteur)
{
    // One chooser click: the handler to call, the type name the study must then have (empty for
    // the two globoid pictures), and the data window or recording service expected.
    struct Cas {
        void (*clic)();
        const char* typeCame; // the type the study then has
        const char* fenetre;  // data window shown, or the service called
    };
    const Cas cas[] = {
        {CameType::Image1_Click, "Angulaire", "DatoCama"},
        {CameType::Image2_Click, "Lineaire", "DoProfil"},
        {CameType::Image3_Click, "Cylindrique", "DoCyl"},
        {CameType::Image7_Click, "Oscillation", "DoCylOsc"},
        {CameType::Image11_Click, "ConjuguesOscillation", "CamesConjuguees"},
        {CameType::Image6_Click, "", "GlobiqueOscillateur"},
        {CameType::Image8_Click, "", "GlobiqueIndexeur"},
    };
    // Services that would open other windows are replaced by lambdas that only record a name, so
    // those three choices are checked without their windows. AfficheResultat becomes a no-op.
    EnregistreCamDesign();
    Services.AfficheResultat = [] {};
    QString appele;
    Services.AfficheCamesConjuguees = [&] { appele = QStringLiteral("CamesConjuguees"); };
    Services.AfficheGlobiqueOscillateur = [&] { appele = QStringLiteral("GlobiqueOscillateur"); };
    Services.AfficheGlobiqueIndexeur = [&] { appele = QStringLiteral("GlobiqueIndexeur"); };
    for (const Cas& c : cas) {
        // A study in progress, which the choice closes.
        Etat.Came->Type = TypeCame::Aucun;
        Etat.NomFichier = QStringLiteral("ancien.Ang");
        MontreFenetreEtude(DoCylOsc::Instance());
        // A queued "no" answers the save question, so the earlier study is dropped rather than
        // saved.
        DialoguesScriptes::AjouteReponse(Reponse::Non); // the study before is dropped
        appele.clear();
        auto* choix = new CameType;
        choix->show();
        c.clic();
        // The chooser must close itself after any picture click.
        EXPECT_EQ(CameType::Ouverte(), nullptr) << c.fenetre;
        EXPECT_EQ(NomTypeCame(Etat.Came->Type), QString::fromLatin1(c.typeCame)) << c.fenetre;
        EXPECT_TRUE(Etat.NomFichier.isEmpty()) << c.fenetre;
        // When a service recorded its name, that name is compared; otherwise the visible study
        // window is looked up.
        const QString ouvert = appele.isEmpty() ? FenetreOuverte() : appele;
        EXPECT_EQ(ouvert, QString::fromLatin1(c.fenetre));
        if (appele.isEmpty())
            EXPECT_EQ(DoCylOsc::Chargee() != nullptr, std::string(c.fenetre) == "DoCylOsc") << c.fenetre;
        EXPECT_TRUE(Messages().empty()) << c.fenetre;
    }
}

TEST_F(FenetresCame, UnChoixSansSaFenetreLeDit)
{
    Etat.Came->Type = TypeCame::Angulaire;
    // This type has no window: exactly one message is shown and the type stays Angulaire.
    ChoixCameType(QStringLiteral("CylindriqueIndexeur"));
    EXPECT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Etat.Came->Type, TypeCame::Angulaire);
    // A later choice is not blocked.
    ChoixCameType(QStringLiteral("Lineaire"));
    // The earlier refusal leaves nothing behind, so this choice shows no message and loads
    // DoProfil.
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Etat.Came->Type, TypeCame::Lineaire);
    EXPECT_NE(DoProfil::Chargee(), nullptr);
}

TEST_F(FenetresCame, PasDeNouvelleEtudePendantUneAnimation)
{
    bool montre = false;
    // The guard service records that it was asked to bring the running animation forward, and
    // returns true.
    Services.MontreAnimationEnCours.push_back([&] { return montre = true; });
    Etat.AnimationEnCours = true;
    Etat.Came->Type = TypeCame::Lineaire;
    Etat.NomFichier = QStringLiteral("ancien.Lin");
    ChoixCameType(QStringLiteral("Angulaire"));
    // Only message 435 is shown. The type, the file name and the window are all left untouched
    // while the animation runs.
    EXPECT_EQ(Messages(), std::vector<QString>{T(435)});
    EXPECT_TRUE(montre);
    EXPECT_EQ(Etat.Came->Type, TypeCame::Lineaire);
    EXPECT_EQ(Etat.NomFichier, QStringLiteral("ancien.Lin"));
    EXPECT_EQ(DatoCama::Chargee(), nullptr);
    // The animation over, the same choice opens its window.
    Etat.AnimationEnCours = false;
    ChoixCameType(QStringLiteral("Angulaire"));
    EXPECT_TRUE(Messages().empty());
    EXPECT_NE(DatoCama::Chargee(), nullptr);
}

// Quit cancels the chooser: the study open before it, computed and not saved, is left as it
// was, and letting it go later still asks.
TEST_F(FenetresCame, QuitterLeSelecteur)
{
    Etat.Came->Type = TypeCame::Cylindrique;
    Etat.NomFichier = QStringLiteral("a.Cyl");
    // The study is marked computed, so it counts as modified and current and letting it go would
    // ask first.
    Etat.Document->NoteCalcul();
    // A no-op save, so that nothing is written while the study is checked.
    Services.EnregistreEtude = [] {};
    auto* choix = new CameType;
    MontreActive(choix);
    Clique(choix->Quitter);
    EXPECT_EQ(CameType::Ouverte(), nullptr);
    EXPECT_TRUE(Etat.Document->ModifieeDepuisEnregistrement());
    EXPECT_TRUE(Etat.Document->ResultatsCourants());
    EXPECT_EQ(Etat.Came->Type, TypeCame::Cylindrique);
    EXPECT_EQ(Etat.NomFichier, QStringLiteral("a.Cyl"));
    // After Quit the study is still unsaved, so abandoning it still asks.
    EXPECT_TRUE(DemandeAvantDAbandonner());
}

TEST_F(FenetresCame, LeSurvolNommeLeType)
{
    auto* choix = new CameType;
    choix->resize(700, 400);
    choix->show();
    EXPECT_EQ(choix->windowTitle(), T(79));
    EXPECT_EQ(choix->SSTab1->tabText(1), T(526));
    EXPECT_EQ(choix->Label5->text(), T(526));
    EXPECT_FALSE(choix->Label1->isVisible());
    struct Cas {
        ImageType* image;
        QLabel* etiquette;
        int texte;
    };
    // Each picture names its type on the caption label of its own tab. Image8 and Image9 share
    // text 573.
    const Cas cas[] = {{choix->Image1, choix->Label1, 85},  {choix->Image2, choix->Label1, 86},
                       {choix->Image11, choix->Label1, 659}, {choix->Image3, choix->Label2, 87},
                       {choix->Image7, choix->Label2, 527},  {choix->Image6, choix->Label3, 638},
                       {choix->Image8, choix->Label3, 573},  {choix->Image9, choix->Label3, 573}};
    for (const Cas& c : cas) {
        // Survol is the hover signal. Emitting it directly shows the caption without moving the
        // mouse.
        emit c.image->Survol();
        EXPECT_EQ(c.etiquette->text(), T(c.texte)) << c.texte;
        EXPECT_FALSE(c.etiquette->isHidden()) << c.texte;
    }
    // The pointer on the empty area of a tab names nothing.
    QMouseEvent mouvement(QEvent::MouseMove, QPointF(2, 2), QPointF(2, 2), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
    // A mouse move at (2,2) on a tab's background hides all three captions, whichever one was
    // shown.
    QApplication::sendEvent(choix->Picture2, &mouvement);
    EXPECT_TRUE(choix->Label1->isHidden());
    EXPECT_TRUE(choix->Label2->isHidden());
    EXPECT_TRUE(choix->Label3->isHidden());
    // The chooser is unloaded explicitly, since no picture click closed it.
    CameType::Decharge();
}

TEST_F(FenetresCame, LesImagesGardentLeurTailleQuandLaLegendeParait)
{
    auto* choix = new CameType;
    choix->resize(520, 250);
    choix->show();
    QApplication::processEvents();
    const QSize avant = choix->Image1->size();
    emit choix->Image1->Survol();
    QApplication::processEvents();
    EXPECT_TRUE(choix->Label1->isVisible());
    // The caption appears in room already kept for it, so the picture's size must not change.
    EXPECT_EQ(choix->Image1->size(), avant);
    // Two lines of caption fit in the kept room.
    EXPECT_GE(choix->Label1->height(), 2 * choix->Label1->fontMetrics().lineSpacing());
    CameType::Decharge();
}

TEST_F(FenetresCame, EnregistrementEtFermeture)
{
    EnregistreCamDesign();
    ASSERT_TRUE(Services.AfficheCameType && Services.ChoixCameType && Services.AfficheDatoCama);
    Services.ChoixCameType(QStringLiteral("Angulaire"));
    DatoCama* f = DatoCama::Chargee();
    ASSERT_NE(f, nullptr);
    // The window is hidden but stays loaded, so showing it again must reuse the same instance.
    CacheFenetreEtude(f);
    Services.AfficheDatoCama(); // the same window again
    EXPECT_EQ(DatoCama::Chargee(), f);
    EXPECT_TRUE(FenetreEtudeVisible(f));
    // Closing the windows unloads the angular study window.
    FermeFenetres();
    EXPECT_EQ(DatoCama::Chargee(), nullptr);

    // File > Nouveau shows the chooser modal; a click on a picture ends it.
    QTimer::singleShot(0, [] {
        if (CameType* c = CameType::Ouverte())
            emit c->Image2->Clic();
    });
    // AfficheCameType blocks in the chooser's modal loop. The zero-delay timer queued above fires
    // inside that loop and clicks Image2, so the call returns only after the Lineaire choice.
    Services.AfficheCameType();
    EXPECT_EQ(CameType::Ouverte(), nullptr);
    EXPECT_NE(DoProfil::Chargee(), nullptr);
    EXPECT_EQ(Etat.Came->Type, TypeCame::Lineaire);
}

// The translating cylindrical cam stands on its axis: its follower slides along y, the way
// the gravity dial and the force along y load it, so the drawing is taller than wide.
TEST(Dessins, LaCameCylindriqueEstDeboutCommeLaPesanteurLaCharge)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    DessineCameCylindrique(p, QRectF(0, 0, 200, 200));
    p.end();
    // The bounds start inverted, so the first non-white pixel sets all four of them.
    int x0 = 200, x1 = -1, y0 = 200, y1 = -1;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    // Fails when nothing was drawn, before the taller-than-wide comparison is made.
    ASSERT_GE(x1, x0);
    EXPECT_GT(y1 - y0, x1 - x0);
}

// The pictures are drawings, not blank boxes: each leaves several colours on its ground.
TEST(Dessins, ChaqueMecanismeEstDessine)
{
    const struct {
        const char* nom;
        Dessin dessin;
    } dessins[] = {{"angulaire", DessineCameAngulaire},
                   {"lineaire", DessineCameLineaire},
                   {"conjuguees", DessineCamesConjuguees},
                   {"cylindrique", DessineCameCylindrique},
                   {"oscillante", DessineCameCylindriqueOscillante},
                   {"globique oscillateur", DessineGlobiqueOscillateur},
                   {"globique indexeur", DessineGlobiqueIndexeur},
                   {"cylindrique indexeur", DessineCylindriqueIndexeur}};
    for (const auto& d : dessins) {
        QImage image(200, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        d.dessin(p, QRectF(0, 0, 200, 200));
        p.end();
        int encre = 0;
        // Every second pixel in x and in y gives 100 × 100 = 10000 samples, so 2000 ink samples is
        // one fifth of the image.
        for (int y = 0; y < 200; y += 2)
            for (int x = 0; x < 200; x += 2)
                encre += image.pixel(x, y) != qRgb(255, 255, 255);
        EXPECT_GT(encre, 2000) << d.nom; // over a fifth of the area is drawn
        // Setting this environment variable saves each drawing as a PNG, with spaces in its name
        // turned to underscores.
        if (qEnvironmentVariableIsSet("TORNAVEL_DESSINS"))
            image.save(QStringLiteral("/tmp/dessin_%1.png").arg(QString::fromLatin1(d.nom).replace(' ', '_')));
    }
}
