// After a question or a message a window's own button raised (Quit answered Cancel, "save
// the model", "save the rollers", the inertia calculator's "+"), and after the other windows
// that give a field back (a close-box question over the translation box, a scale refused),
// the field the person was in has the keys, its text selected: a digit typed at once, no Tab
// first, replaces it. And the other things a person chose or typed: kept, or refused by name.
#include "ChampsFenetres.h"
#include "EtudesTapees.h"
#include "ProgrammesLances.h"

#include "camdesign/CamesConjuguees.h"
#include "camdesign/DatoCama.h"
#include "camdesign/FenetreTranslation.h"
#include "camdesign/Fenetres.h"
#include "frame/MdiCamA.h"
#include "generators/frame/MdiGene.h"
#include "generators/mechanisms/Indexeur.h"
#include "indexers/CylindriqueIndexeur.h"
#include "indexers/Galets.h"
#include "indexers/Modeles.h"
#include "inertia/Images.h"
#include "inertia/Inerties.h"
#include "laweditors/Choix.h"
#include "laweditors/LoisParticulieres.h"
#include "localisation/ChampTraduction.h"
#include "localisation/Persona.h"
#include "platform/Champs.h"
#include "platform/Dialogues.h"
#include "platform/Grille.h"
#include "platform/Plages.h"
#include "results/Resultat.h"
#include "state/ControlesChamps.h"
#include "state/Services.h"
#include "support/EtudeTambour.h"
#include "support/Evenements.h"
#include "support/QuestionEnregistrer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <map>

namespace {

const QColor Cyan(0, 255, 255);

// Runs `commande` with the real message boxes; each one that opens is answered by a click on
// its default button (the answer that keeps the work), or on `bouton` when given. The texts
// they showed.
QStringList ReponduesParDefaut(const std::function<void()>& commande,
                               QMessageBox::StandardButton bouton = QMessageBox::NoButton)
{
    QStringList textes;
    DialoguesScriptes::Desactive();
    QTimer guet;
    QObject::connect(&guet, &QTimer::timeout, [&textes, bouton] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite || !boite->isVisible() || boite->property("repondue").toBool())
            return;
        boite->setProperty("repondue", true);
        textes << boite->text();
        QAbstractButton* b = bouton != QMessageBox::NoButton ? boite->button(bouton) : boite->defaultButton();
        if (!b)
            b = boite->escapeButton();
        if (b)
            QTest::mouseClick(b, Qt::LeftButton);
        else
            boite->reject();
    });
    guet.start(5);
    commande();
    guet.stop();
    DialoguesScriptes::Active();
    QTest::qWait(50);
    return textes;
}

std::string Nom(const QWidget* w) { return w ? w->metaObject()->className() + (" " + w->objectName().toStdString()) : "none"; }

// A digit typed at once into the window as the display sends it: it replaces the whole text of
// `champ`, the one field marked in the window; no other field changes.
void ChiffreAuChamp(QWidget* fenetre, QWidget* champ, const QString& chiffre = QStringLiteral("7"))
{
    QApplication::processEvents();
    const std::vector<QWidget*> champs = ChampsSaisie(fenetre);
    std::map<QWidget*, QString> avant;
    for (QWidget* c : champs)
        avant[c] = TexteDe(c);
    EXPECT_EQ(CouleurChamp(champ), Cyan) << Nom(champ) << " is not marked; the keys are in " << Nom(Focus());
    for (QWidget* c : champs)
        if (c != champ)
            EXPECT_NE(CouleurChamp(c), Cyan) << Nom(c) << " marked too";
    QTest::keyClick(fenetre->window()->windowHandle(), chiffre.at(0).toLatin1());
    QApplication::processEvents();
    const auto* traduction = dynamic_cast<ChampTraduction*>(champ);
    const QString lu = traduction ? traduction->text() : TexteDe(champ);
    EXPECT_EQ(lu, chiffre) << Nom(champ) << "; the keys are in " << Nom(Focus());
    for (QWidget* c : champs)
        if (c != champ)
            EXPECT_EQ(TexteDe(c), avant[c]) << Nom(c);
}

// A radio button clicked on its round box, as a person aims.
void CliqueRadio(QAbstractButton* b)
{
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
    QApplication::processEvents();
}

class QuestionDuBoutonTornavel : public TornavelLance<::testing::Test> {};
class QuestionDuBoutonZezarododod : public ZezarodododLance<::testing::Test> {};

// The drum window opened from the type chooser as the menu does, active.
CylindriqueIndexeur* TambourOuvert()
{
    MontreActive(FenetrePrincipale());
    Services.ChoixCameType(QStringLiteral("CylindriqueIndexeur"));
    QApplication::processEvents();
    CylindriqueIndexeur* f = CylindriqueIndexeur::Chargee();
    if (f)
        MontreActive(f->window());
    return f;
}

} // namespace

// The slider-crank: a length typed, Quit clicked, its question answered Cancel (its default):
// the digit typed next replaces the length, not lost on the Quit button.
TEST_F(QuestionDuBoutonZezarododod, QuitterAnnuleRendLesTouchesAuChamp)
{
    MdiGene* principale = Zezarododod::FenetrePrincipale();
    MontreActive(principale);
    ServicesGene.Ouvertures[QStringLiteral("BielPist")]();
    QApplication::processEvents();
    QPointer<QWidget> f = FenetreEtude(principale->findChild<QMdiArea*>());
    ASSERT_TRUE(f);
    MontreActive(f->window());
    SaisitEtQuitte(f->findChild<QLineEdit*>(QStringLiteral("Text1")), QStringLiteral("50"));
    auto* longueur = f->findChild<QLineEdit*>(QStringLiteral("Text2"));
    ASSERT_NE(longueur, nullptr);
    Clique(longueur);
    Tape(QStringLiteral("200"));
    auto* quitter = f->findChild<QPushButton*>(QStringLiteral("Quitter"));
    ASSERT_NE(quitter, nullptr);
    const QStringList dites = ReponduesParDefaut([quitter] { Clique(quitter); });
    ASSERT_EQ(dites.size(), 1) << "Quit asked nothing";
    ASSERT_TRUE(f && f->isVisible());
    ChiffreAuChamp(f, longueur);
}

// The drum: "save the rollers" of a roller the catalogue holds, and "save the model" of a
// housing it holds, each say so; then the digit typed replaces the field the person was in.
TEST_F(QuestionDuBoutonTornavel, LesCataloguesDuTambourRendentLesTouchesAuChamp)
{
    QPointer<CylindriqueIndexeur> f = TambourOuvert();
    ASSERT_TRUE(f);
    // Computed: the catalogue buttons are there to press (housing CI 100, roller KR 19).
    TambourTape(f);
    DialoguesScriptes::Efface();
    Clique(f->Calculer);
    ASSERT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
    ASSERT_TRUE(f->GardeGalets->isEnabled());
    // Back on the page of the data, where the buttons are.
    MontrePageDe(f->Text5);
    ASSERT_TRUE(f->GardeGalets->isVisible());
    const struct {
        const char* nom;
        QPushButton* bouton;
        int texte; // what it says: the name is in the catalogue already
    } cas[] = {{"save the rollers", f->GardeGalets, 673}, {"save the model", f->GardeModele, 550}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        Clique(f->Text5);
        f->Text5->selectAll();
        Tape(QStringLiteral("16"));
        const QStringList dites = ReponduesParDefaut([&c] { Clique(c.bouton); });
        ASSERT_EQ(dites.size(), 1) << c.nom << " said nothing";
        EXPECT_TRUE(dites[0].contains(Texte(c.texte))) << dites[0].toStdString();
        ChiffreAuChamp(f, f->Text5);
        Clique(f->Text5);
        f->Text5->selectAll();
        Tape(QStringLiteral("16"));
    }
}

// The law list the roller pick leads to is marked as a field while it has the keys.
TEST_F(QuestionDuBoutonTornavel, LaListeDesLoisAtteinteParLeGaletEstMarquee)
{
    QPointer<CylindriqueIndexeur> f = TambourOuvert();
    ASSERT_TRUE(f);
    Clique(f->DerouleGalets);
    f->DerouleGalets->lineEdit()->selectAll();
    Tape(QStringLiteral("KR 16"));
    Entree();
    ASSERT_EQ(f->Text8->text(), QStringLiteral("16"));
    ASSERT_EQ(Focus(), f->DerouleLois);
    EXPECT_EQ(CouleurChamp(f->DerouleLois), Cyan);
    EXPECT_EQ(f->DerouleLois->palette().color(QPalette::Button), Cyan) << "the list one picks in shows its mark";
    for (QWidget* c : ChampsSaisie(f))
        EXPECT_NE(CouleurChamp(c), Cyan) << Nom(c) << " marked too";
    Clique(f->Text7);
    EXPECT_NE(CouleurChamp(f->DerouleLois), Cyan);
}

namespace {
// The inertia calculator opened from the main window and shown in front, for `essai`, which
// closes it.
void DansLesInerties(const std::function<void(Inerties*)>& essai)
{
    ASSERT_NO_THROW(EcritImagesSolides(Etat.CheminAppli));
    MontreActive(FenetrePrincipale());
    bool vu = false;
    Modale([] { Services.AfficheInerties(); }, [&vu, &essai](QDialog* d) {
        auto* f = qobject_cast<Inerties*>(d);
        ASSERT_NE(f, nullptr);
        vu = true;
        MontreActive(f);
        essai(f);
    });
    EXPECT_TRUE(vu);
}
} // namespace

// The inertia calculator: after Quit answered No over a list, the digit typed next replaces the
// dimension the person was in.
TEST_F(QuestionDuBoutonTornavel, LeCalculateurDInertiesRendLesTouchesApresQuitter)
{
    DansLesInerties([](Inerties* f) {
        {
            SCOPED_TRACE("Quit over a list, No");
            f->MenuSolide(1)->trigger();
            QTest::mouseClick(f->MasseSpecifique, Qt::LeftButton, {}, QPoint(8, f->MasseSpecifique->height() / 2));
            Saisit(f->Text1, QStringLiteral("1"));
            Saisit(f->Text3, QStringLiteral("7850"));
            Saisit(f->Text6, QStringLiteral("400"));
            Saisit(f->Text8, QStringLiteral("50"));
            Clique(f->Plus);
            ASSERT_EQ(f->Etats().Liste.Lignes.size(), 2u);
            Clique(f->Text6);
            Tape(QStringLiteral("60"));
            const QStringList dites = ReponduesParDefaut([f] { Clique(f->Ok); });
            ASSERT_EQ(dites.size(), 1) << "Quit asked nothing";
            ASSERT_TRUE(f->isVisible());
            ChiffreAuChamp(f, f->Text6);
        }
        DialoguesScriptes::AjouteReponse(Reponse::Oui);
        f->close();
    });
}

// The inertia calculator before any kind is chosen (one chosen in an earlier opening is none of
// this panel's): the mass typed shows the mass of the quantity, 2 × 3 kg, and no inertia or torque,
// which depend on the shape. "+" reached by a click, by Tab and Space, or by Enter down the
// fields says the kind is missing, lists nothing, and the digit typed at once replaces the field
// the person was in last, its text selected.
TEST_F(QuestionDuBoutonTornavel, LeCalculateurDInertiesSansGenreDemandeLeGenre)
{
    Etat.TypeObjet = 9;
    DansLesInerties([](Inerties* f) {
        // Each path presses "+" from the field typed in last; bounded, a path that never gets
        // there fails rather than loops.
        const auto jusquAPlus = [f](const std::function<void()>& pas) {
            for (int n = 0; n < 12 && Focus() != f->Plus; ++n)
                pas();
        };
        // With no kind the four size rows show, uncaptioned: Tab and Enter pass the last one.
        const struct {
            const char* nom;
            std::function<void()> plus;
            QLineEdit* dernier; // the field the path leaves for "+"
        } chemins[] = {
            {"a click on +", [f] { Clique(f->Plus); }, f->Text3},
            {"Tab to + and Space", [f, jusquAPlus] {
                 jusquAPlus([] { Tab(); });
                 QTest::keyClick(f->Plus, Qt::Key_Space);
             }, f->Text8},
            {"Enter down the fields", [f, jusquAPlus] {
                 jusquAPlus([] { Entree(); });
                 Entree();
             }, f->Text8},
        };
        for (const auto& c : chemins) {
            SCOPED_TRACE(c.nom);
            Saisit(f->Text1, QStringLiteral("3"));
            Saisit(f->Text3, QStringLiteral("2"));
            Tab();
            Clique(f->Text3);
            EXPECT_EQ(f->Label14->text(), QStringLiteral("6"));
            for (const QLabel* l : {f->Label17, f->Label21, f->Label22})
                EXPECT_EQ(l->text(), QString()) << l->objectName().toStdString();
            // Checked without leaving the window open: a failure here must not hang its loop.
            const QStringList dites = ReponduesParDefaut(c.plus);
            EXPECT_EQ(dites, QStringList{Texte(2290)}) << "+ said something else";
            EXPECT_EQ(f->Etats().Liste.Lignes.size(), 1u);
            EXPECT_EQ(f->Grille2->TextMatrix(0, 1), QString());
            EXPECT_TRUE(f->isVisible());
            ChiffreAuChamp(f, c.dernier);
            Saisit(f->Text8, QString());
        }
        // The mass typed for no solid is let go.
        DialoguesScriptes::AjouteReponse(Reponse::Ok);
        f->close();
    });
}

namespace {

// The language editor as its menu item opens it, in front.
QPointer<Persona> OuvreEditeurDeLangues()
{
    MontreActive(FenetrePrincipale());
    FenetrePrincipale()->findChild<QAction*>(QStringLiteral("FichierLanguesModification"))->trigger();
    QApplication::processEvents();
    QPointer<Persona> f;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<Persona*>(w); p && p->isVisible())
            f = p;
    return f;
}

} // namespace

// The language editor: a language added by Tab and Yes gives the translation box the keys; a
// translation typed, the close box's question answered Cancel, the next digit replaces it.
TEST_F(QuestionDuBoutonTornavel, LEditeurDeLanguesRendLesTouchesALaTraduction)
{
    QPointer<Persona> f = OuvreEditeurDeLangues();
    ASSERT_TRUE(f);
    MontreActive(f);
    Clique(f->Text3);
    f->Text3->selectAll();
    Tape(QStringLiteral("Deutsch"));
    DialoguesScriptes::Efface();
    DialoguesScriptes::AjouteReponse(Reponse::Oui);
    Tab();
    QApplication::processEvents();
    ASSERT_EQ(f->LangueEditee(), QStringLiteral("Deutsch"));
    EXPECT_EQ(Focus(), f->Text4) << Nom(Focus());
    EXPECT_EQ(CouleurChamp(f->Text4), Cyan);
    Tape(QStringLiteral("Erste"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("Erste"));
    const QStringList dites = ReponduesParDefaut([f] { f->close(); });
    ASSERT_EQ(dites.size(), 1) << "the close box asked nothing";
    ASSERT_TRUE(f && f->isVisible());
    ChiffreAuChamp(f, f->Text4);
    DialoguesScriptes::AjouteReponse(Reponse::Ok);
    f->close();
}

// The language editor opened from the menu: its first field, the name of a language to add,
// has the keys, marked, and a digit typed at once goes into it. A name typed and left, "add
// this new language?" answered Yes on the real box: the translation box has the keys.
TEST_F(QuestionDuBoutonTornavel, LEditeurDeLanguesSOuvreSurSonPremierChampEtDonneLesTouchesALaTraduction)
{
    QPointer<Persona> f = OuvreEditeurDeLangues();
    ASSERT_TRUE(f);
    QTest::qWaitForWindowActive(f);
    EXPECT_EQ(Focus(), f->Text3) << Nom(Focus());
    ChiffreAuChamp(f, f->Text3);
    f->Text3->selectAll();
    Tape(QStringLiteral("Deutsch"));
    const QStringList dites = ReponduesParDefaut([] { Tab(); }, QMessageBox::Yes);
    ASSERT_EQ(dites.size(), 1);
    ASSERT_EQ(f->LangueEditee(), QStringLiteral("Deutsch"));
    EXPECT_EQ(Focus(), f->Text4) << Nom(Focus());
    ChiffreAuChamp(f, f->Text4);
    DialoguesScriptes::AjouteReponse(Reponse::Ok);
    f->close();
}

// "<< Back" in the results window of a study computed from its data window: that window comes
// back with the values it holds, and its Calculate gives the same results again, so Back asks
// only about what really goes: the results of a study not saved (2343), a value typed here
// and not computed (2340), values computed again here and not saved (2341), each answered
// first by its default, which keeps the window; a saved study goes back unasked. After Back,
// the data window's field has the keys, its text selected.
TEST_F(QuestionDuBoutonTornavel, LeRetourDesResultatsNeDemandeQueCeQuiSePerdEtRendLesTouches)
{
    MontreActive(FenetrePrincipale());
    Etat.Came->Type = TypeCame::Angulaire;
    DatoCama* d = DatoCama::Instance();
    MontreActive(d);
    CalculeDisqueAuClavier(d);
    QApplication::processEvents();
    const auto resultats = [] {
        Resultat* r = Resultat::Instance();
        if (r)
            MontreActive(r->window());
        return QPointer<Resultat>(r);
    };
    const auto retour = [](Resultat* r) { return r->findChild<QPushButton*>(QStringLiteral("Quitter")); };
    const auto revenu = [d] {
        QApplication::processEvents();
        EXPECT_EQ(Resultat::Instance(), nullptr);
        EXPECT_TRUE(FenetreEtudeVisible(d));
        QWidget* champ = Focus();
        ASSERT_TRUE(champ && d->isAncestorOf(champ) && !qobject_cast<QAbstractButton*>(champ)) << Nom(champ);
        const QString avant = TexteDe(champ);
        ChiffreAuChamp(d, champ, QStringLiteral("5"));
        // The study as it was, to compute it again.
        if (auto* ligne = qobject_cast<QLineEdit*>(champ))
            ligne->setText(avant);
        else if (auto* liste = qobject_cast<QComboBox*>(champ))
            liste->setEditText(avant);
        QApplication::processEvents();
    };
    // Nothing typed, the study not saved: the question says the results go and that it can
    // be saved only once computed again; Cancel keeps them, No goes back.
    QPointer<Resultat> r = resultats();
    ASSERT_TRUE(r);
    EXPECT_EQ(ReponduesParDefaut([&] { Clique(retour(r)); }), QStringList{Texte(2343)});
    ASSERT_TRUE(r && Resultat::Instance() == r.data());
    EXPECT_EQ(ReponduesParDefaut([&] { Clique(retour(r)); }, QMessageBox::No), QStringList{Texte(2343)});
    revenu();
    const QString galet = d->Text6->text();

    // Saved: nothing is lost, nothing asked.
    Clique(d->Calculer);
    r = resultats();
    ASSERT_TRUE(r);
    EtudeCommeEnregistree();
    EXPECT_EQ(ReponduesParDefaut([&] { Clique(retour(r)); }), QStringList{});
    revenu();

    // A roller typed and not computed: asked, Cancel keeps it; OK goes back without it.
    Clique(d->Calculer);
    r = resultats();
    ASSERT_TRUE(r);
    Saisit(r->Champ(5), QStringLiteral("12"));
    EXPECT_EQ(ReponduesParDefaut([&] { Clique(retour(r)); }), QStringList{Texte(2340)});
    ASSERT_TRUE(r && Resultat::Instance() == r.data());
    EXPECT_EQ(r->Champ(5)->text(), QStringLiteral("12"));
    EXPECT_EQ(ReponduesParDefaut([&] { Clique(retour(r)); }, QMessageBox::Ok), QStringList{Texte(2340)});
    revenu();
    EXPECT_EQ(d->Text6->text(), galet);

    // Computed again with it and not saved: asked, with Save offered; No goes back.
    Clique(d->Calculer);
    r = resultats();
    ASSERT_TRUE(r);
    Saisit(r->Champ(5), QStringLiteral("12"));
    Clique(r->findChild<QPushButton*>(QStringLiteral("Recalcul")));
    QApplication::processEvents();
    ASSERT_EQ(Etat.Came->RayonGalet, 12);
    EXPECT_EQ(ReponduesParDefaut([&] { Clique(retour(r)); }), QStringList{Texte(2341)});
    ASSERT_TRUE(r && Resultat::Instance() == r.data());
    EXPECT_EQ(ReponduesParDefaut([&] { Clique(retour(r)); }, QMessageBox::No), QStringList{Texte(2341)});
    revenu();
    EXPECT_EQ(d->Text6->text(), galet);
}

// The results window's drawing scale: 0 is refused with its range as any field's value, the
// focus given back with the text selected; a scale of its range is taken.
TEST_F(QuestionDuBoutonTornavel, LEchelleDuDessinRefuseZeroAvecSaPlage)
{
    MontreActive(FenetrePrincipale());
    Services.ChoixCameType(QStringLiteral("Angulaire"));
    QApplication::processEvents();
    auto* d = DatoCama::Chargee();
    ASSERT_NE(d, nullptr);
    MontreActive(d->window());
    CalculeDisqueAuClavier(d);
    QPointer<Resultat> r = Resultat::Instance();
    ASSERT_TRUE(r);
    MontreActive(r->window());
    QLineEdit* echelle = r->Champ(1);
    ASSERT_NE(echelle, nullptr);
    // The page of the cam drawing, where its scale is.
    MontrePageDe(echelle);
    ASSERT_TRUE(echelle->isVisible());
    Clique(echelle);
    echelle->selectAll();
    Tape(QStringLiteral("0"));
    DialoguesScriptes::Efface();
    Tab();
    QApplication::processEvents();
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u) << "0 refused unsaid";
    EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.contains(SuiteApresDeuxPoints(MessagePlage(QStringLiteral("0"), GrandeurPhysique::EchelleDessin))))
        << DialoguesScriptes::Messages()[0].texte.toStdString();
    EXPECT_EQ(Focus(), echelle);
    ChiffreAuChamp(r, echelle, QStringLiteral("1"));
    DialoguesScriptes::Efface();
    Tab();
    EXPECT_TRUE(DialoguesScriptes::Messages().empty());
    EXPECT_NE(Focus(), echelle);
}

// A fast-advance law computed in degrees, the unit clicked to millimetres and back: its figures
// come back with it, as Save and Print would take them.
TEST_F(QuestionDuBoutonTornavel, LesUnitesAllerRetourRendentLesResultats)
{
    MontreActive(FenetrePrincipale());
    QuelLoiSpe::Image1_Click();
    QApplication::processEvents();
    QPointer<LoiSpe> f = LoiSpe::Chargee();
    ASSERT_TRUE(f);
    MontreActive(f->window());
    SaisitEtQuitte({{f->Text1, "120"}, {f->Text2, "60"}, {f->Text3, "45"}, {f->Text4, "40.5"}, {f->Text5, "100"}});
    DialoguesScriptes::Efface();
    Clique(f->Calculer);
    ASSERT_TRUE(DialoguesScriptes::Messages().empty());
    ASSERT_TRUE(f->Option2->isChecked());
    std::map<QString, QString> figures;
    for (QLabel* l : f->findChildren<QLabel*>())
        if (l->property("valeur").isValid())
            figures[l->objectName()] = l->text();
    ASSERT_FALSE(figures.empty());
    const int colonnes = f->Grille1->Cols();
    ASSERT_GT(colonnes, 2);
    MontrePageDe(f->Option1);
    ASSERT_TRUE(f->Option1->isVisible());
    DialoguesScriptes::Efface();
    CliqueRadio(f->Option1);
    ASSERT_TRUE(f->Option1->isChecked());
    EXPECT_TRUE(f->Label25->text().isEmpty());
    CliqueRadio(f->Option2);
    ASSERT_TRUE(f->Option2->isChecked());
    for (const auto& [nom, texte] : figures)
        EXPECT_EQ(f->findChild<QLabel*>(nom)->text(), texte) << nom.toStdString();
    EXPECT_EQ(f->Grille1->Cols(), colonnes);
    EXPECT_TRUE(f->Label25->isEnabled());
    EXPECT_FALSE(f->Label25->text().isEmpty());
}

// The indexing drive: 0 indexes a minute refused with its range as 0.009 is; the red line of a
// refused rule appears in a place kept for it, the window neither growing nor moving.
TEST_F(QuestionDuBoutonZezarododod, LEntrainementRefuseZeroEtGardeSaPlace)
{
    MdiGene* principale = Zezarododod::FenetrePrincipale();
    MontreActive(principale);
    ServicesGene.Ouvertures[QStringLiteral("Indexeur")]();
    QApplication::processEvents();
    QPointer<QWidget> f = FenetreEtude(principale->findChild<QMdiArea*>());
    ASSERT_TRUE(f);
    MontreActive(f->window());
    auto champ = [&f](const char* nom) { return f->findChild<QLineEdit*>(QString::fromLatin1(nom)); };
    for (const char* texte : {"0", "0.009"}) {
        SCOPED_TRACE(texte);
        Clique(champ("Text8"));
        champ("Text8")->selectAll();
        Tape(QString::fromLatin1(texte));
        DialoguesScriptes::Efface();
        Tab();
        QApplication::processEvents();
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u);
        EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.contains(
            SuiteApresDeuxPoints(MessagePlage(QString::fromLatin1(texte), GrandeurPhysique::VitesseRotation))))
            << DialoguesScriptes::Messages()[0].texte.toStdString();
        EXPECT_EQ(Focus(), champ("Text8"));
    }
    // The rule between fields: 120 degrees in 0.3 s allow 66 indexes a minute, 0.5 s only 40: 50 breaks it.
    auto* refus = f->findChild<QLabel*>(QStringLiteral("LabelRefus"));
    ASSERT_NE(refus, nullptr);
    SaisitEtQuitte({{champ("Text8"), "50"}, {champ("Text1"), "0.5"}, {champ("Text2"), "10"}, {champ("Text3"), "20"},
                    {champ("Text4"), "8"}, {champ("Text5"), "120"}, {champ("Text9"), "2"}, {champ("Text6"), "0.3"}});
    QTest::qWait(50);
    DialoguesScriptes::Efface();
    ASSERT_FALSE(refus->isVisible()) << refus->text().toStdString();
    QWidget* cadre = f->parentWidget();
    const QRect avant = cadre->geometry();
    const QPoint ici = champ("Text8")->mapTo(cadre, QPoint(0, 0));
    SaisitEtQuitte(champ("Text6"), QStringLiteral("0.5"));
    QTest::qWait(50);
    ASSERT_TRUE(refus->isVisible()) << "no red line";
    EXPECT_EQ(cadre->geometry(), avant);
    EXPECT_EQ(champ("Text8")->mapTo(cadre, QPoint(0, 0)), ici);
}

// The translating disc: the first page typed while the segment count is still empty. Next asks
// for the count by its field; the count typed then keeps the page, and Next takes it.
TEST_F(QuestionDuBoutonTornavel, UnePageTapeeAvantLeNombreDeSegmentsEstGardee)
{
    MontreActive(FenetrePrincipale());
    Services.ChoixCameType(QStringLiteral("Lineaire"));
    QApplication::processEvents();
    auto* f = qobject_cast<FenetreDonnees*>(FenetreEtude(FenetrePrincipale()->Zone()));
    ASSERT_NE(f, nullptr);
    MontreActive(f->window());
    for (const auto& [nom, texte] : std::vector<std::pair<const char*, const char*>>{
             {"Text1", "60"}, {"Text2", "10"}, {"Text10", "20"}, {"Text4", "1"}})
        SaisitEtQuitte(f->findChild<QLineEdit*>(QString::fromLatin1(nom)), QString::fromLatin1(texte));
    QLineEdit* nb = f->ChampNbSegments();
    ASSERT_TRUE(nb->text().isEmpty());
    ASSERT_TRUE(f->Suivante->isEnabled()) << "the page does not open before the count";
    auto page = [f] {
        return QStringList{f->ChampDebut()->text(), f->ChampFin()->text(), f->ChampDuree()->text(), f->Combo1->currentText()};
    };
    DialoguesScriptes::Efface();
    // Typed, then Next clicked.
    TapePages(f, {{"40", "90", "CYC"}}, "50");
    const QStringList tapee = page();
    ASSERT_EQ(tapee, (QStringList{"50", "40", "90", "CYC"}));
    ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u) << "Next said nothing";
    EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.contains(SuiteApresDeuxPoints(MessageDonneeNulle(nb))))
        << DialoguesScriptes::Messages()[0].texte.toStdString();
    EXPECT_EQ(Focus(), nb);
    DialoguesScriptes::Efface();
    Tape(QStringLiteral("2"));
    Tab();
    EXPECT_EQ(page(), tapee) << "the count emptied the page typed before it";
    Clique(f->Suivante);
    EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
    // Taken: the second page starts where the first ended.
    EXPECT_EQ(f->ChampDebut()->text(), QStringLiteral("40"));
    EXPECT_EQ(Etat.SegmentCourant, 2);
}

// A conjugate pair read by File > Open: its window opens on its first field, marked, its text
// selected; a digit typed at once replaces it.
TEST_F(QuestionDuBoutonTornavel, UnePaireOuverteSOuvreSurSonPremierChamp)
{
    MontreActive(FenetrePrincipale());
    const QString copie = dossier->Fichier(QStringLiteral("Profils/etude.Cjg"));
    QFile::remove(copie);
    ASSERT_TRUE(QFile::copy(QStringLiteral(TORNAVEL_SOURCES "/tests/results/golden/etude.Cjg"), copie));
    DialoguesScriptes::Efface();
    DialoguesScriptes::AjouteFichier(copie);
    FenetrePrincipale()->findChild<QAction*>(QStringLiteral("FichierOuvrir"))->trigger();
    QApplication::processEvents();
    QPointer<CamesConjugeesOscillation> f = CamesConjugeesOscillation::Instance();
    ASSERT_TRUE(f && f->isVisible());
    MontreActive(f->window());
    QWidget* champ = Focus();
    ASSERT_NE(champ, nullptr);
    const std::vector<QWidget*> champs = ChampsSaisie(f);
    ASSERT_TRUE(std::count(champs.begin(), champs.end(), champ) == 1) << "the keys are in " << Nom(champ);
    // The first field along Tab of the page shown.
    QWidget* premier = nullptr;
    for (QWidget* w = f->nextInFocusChain(); w && w != f && !premier; w = w->nextInFocusChain())
        if (std::count(champs.begin(), champs.end(), w) == 1)
            premier = w;
    EXPECT_EQ(champ, premier) << Nom(champ) << " rather than " << Nom(premier);
    ChiffreAuChamp(f, champ);
}

// A catalogue name pasted with a line break: refused as the list is left, and by "save the
// model" and "save the rollers", which store nothing; the figures typed stay.
TEST_F(QuestionDuBoutonTornavel, UnNomDeCatalogueTientSurUneLigne)
{
    QPointer<CylindriqueIndexeur> f = TambourOuvert();
    ASSERT_TRUE(f);
    const struct {
        QComboBox* liste;
        QPushButton* garde;
        std::vector<std::pair<QLineEdit*, const char*>> figures;
        std::function<bool(const QString&)> existe;
    } cas[] = {
        {f->DerouleModeles, f->GardeModele,
         {{f->Text1, "110"}, {f->Text2, "75"}, {f->Text3, "0.02"}, {f->Text12, "150"}, {f->Text20, "100"}, {f->Text21, "90"}},
         [](const QString& n) { return ModeleExiste(n); }},
        {f->DerouleGalets, f->GardeGalets, {{f->Text8, "21"}, {f->Text9, "12"}, {f->Text10, "4000"}, {f->Text11, "5000"}},
         [](const QString& n) { return GaletExiste(n); }},
    };
    TambourTape(f);
    DialoguesScriptes::Efface();
    Clique(f->Calculer);
    ASSERT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
    ASSERT_TRUE(f->GardeModele->isEnabled());
    MontrePageDe(f->Text5);
    ASSERT_TRUE(f->GardeModele->isVisible());
    const QString nom = QStringLiteral("Maison\n2");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.liste->objectName().toStdString());
        for (const auto& [champ, texte] : c.figures)
            Saisit(champ, QString::fromLatin1(texte));
        QApplication::clipboard()->setText(nom);
        Clique(c.liste);
        c.liste->lineEdit()->selectAll();
        QTest::keyClick(c.liste->lineEdit(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(c.liste->currentText(), nom) << "the paste took no line break";
        DialoguesScriptes::Efface();
        Clique(f->Text7);
        ASSERT_EQ(DialoguesScriptes::Messages().size(), 1u) << "left unsaid";
        EXPECT_TRUE(DialoguesScriptes::Messages()[0].texte.contains(Texte(2212)));
        EXPECT_TRUE(Focus() == c.liste || Focus() == c.liste->lineEdit()) << Nom(Focus());
        DialoguesScriptes::Efface();
        Clique(c.garde);
        ASSERT_FALSE(DialoguesScriptes::Messages().empty()) << "saved unsaid";
        EXPECT_TRUE(DialoguesScriptes::Messages().back().texte.contains(Texte(2212)));
        EXPECT_FALSE(c.existe(nom));
        EXPECT_EQ(c.liste->findText(nom), -1);
        for (const auto& [champ, texte] : c.figures)
            EXPECT_EQ(champ->text(), QString::fromLatin1(texte));
        // Mended, it is taken.
        c.liste->lineEdit()->selectAll();
        Tape(QStringLiteral("Maison 2"));
        DialoguesScriptes::Efface();
        Clique(f->Text7);
        EXPECT_TRUE(DialoguesScriptes::Messages().empty()) << DialoguesScriptes::Messages()[0].texte.toStdString();
    }
}
