// The segment page and the step of every cam data window, each field left as a person
// leaves it (Tab, Enter, a click on another field): a value that is none of its range is
// refused once, then, with the range the quantity really has (a cam rotation more than 0
// and one turn at most, C strictly between 0 and 1, a step of the list); the focus goes
// back to the field with its text selected, and the same text left again goes through.
#include "Outils.h"

#include "camdesign/CamesConjuguees.h"
#include "camdesign/Fenetres.h"
#include "localisation/Textes.h"
#include "state/ControlesChamps.h"
#include "support/Evenements.h"
#include "support/LangueRetablie.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

// What a test reaches of a window's segment entry.
struct Saisie {
    QWidget* fenetre;
    QLineEdit *nb, *debut, *fin, *duree, *c;
    QComboBox *loi, *pas;
    QPushButton* suivante;
};

Saisie DeLaFenetre(FenetreDonnees* f)
{
    return {f, f->ChampNbSegments(), f->ChampDebut(), f->ChampFin(), f->ChampDuree(), f->ChampC(), f->Combo1, f->Combo2,
            f->Suivante};
}

template <typename F>
F* Montre()
{
    F* f = F::Instance();
    MontreFenetreEtude(f);
    return f;
}

// Each window with its mechanism given, before its count is typed.
struct Fenetre {
    const char* nom;
    std::function<Saisie()> ouvre;
    const char* position;     // a start the window takes
    const char* horsPosition; // a start it refuses, and the message of its range
    const char* refusPosition;
};

const std::vector<Fenetre>& Fenetres()
{
    static const std::vector<Fenetre> f = {
        {"DatoCama",
         [] {
             auto* d = Montre<DatoCama>();
             const std::pair<QLineEdit*, const char*> champs[] = {
                 {d->Text1, "100"}, {d->Text2, "0"}, {d->Text3, "60"}, {d->Text4, "80"}, {d->Text5, "0"},
                 {d->Text6, "10"},  {d->Text7, "2"}, {d->Text8, "1"},  {d->Text9, "20"}, {d->Text10, "1"},
                 {d->Text11, "0"},  {d->Text12, "0"}, {d->Text18, "60"}};
             for (const auto& [champ, texte] : champs)
                 champ->setText(QString::fromLatin1(texte));
             d->LitDonneesMecanisme();
             return DeLaFenetre(d);
         },
         "30", "400", "refused \"400\": from -360 to 360"},
        {"DoProfil",
         [] {
             auto* d = Montre<DoProfil>();
             Tape(d->Text1, QStringLiteral("60"));
             Tape(d->Text2, QStringLiteral("10"));
             d->Text10->setText(QStringLiteral("20"));
             d->Text4->setText(QStringLiteral("1"));
             return DeLaFenetre(d);
         },
         // The roller centre's distance from the cam centre: never 0 nor less.
         "40", "-5", "refused \"-5\": from 0.5 to 10000"},
        {"DoCyl",
         [] {
             auto* d = Montre<DoCyl>();
             Tape(d->Text1, QStringLiteral("60"));
             Tape(d->Text2, QStringLiteral("7"));
             d->Text10->setText(QStringLiteral("100"));
             d->Text4->setText(QStringLiteral("1"));
             return DeLaFenetre(d);
         },
         "-10", "abc", "refused \"abc\": from -10000 to 10000"},
        {"DoCylOsc",
         [] {
             auto* d = Montre<DoCylOsc>();
             const std::pair<QLineEdit*, const char*> champs[] = {{d->Text1, "50"}, {d->Text2, "100"}, {d->Text3, "100"},
                                                                  {d->Text4, "60"}, {d->Text5, "10"}, {d->Text6, "0.1"},
                                                                  {d->Text7, "0"}};
             for (const auto& [champ, texte] : champs)
                 champ->setText(QString::fromLatin1(texte));
             d->LitDonneesMecanisme();
             return DeLaFenetre(d);
         },
         "0", "-361", "refused \"-361\": from -360 to 360"},
        {"CamesConjugeesOscillation",
         [] {
             EnregistreCamesConjuguees();
             Etat.NomFichier.clear();
             Etat.Came->Type = TypeCame::ConjuguesOscillation;
             Services.AfficheCamesConjuguees();
             CamesConjugeesOscillation* d = CamesConjugeesOscillation::Instance();
             const std::pair<QLineEdit*, const char*> champs[] = {
                 {d->Text1, "120"}, {d->Text15, "0"}, {d->Text2, "90"}, {d->Text3, "10"},   {d->Text4, "90"},
                 {d->Text5, "10"},  {d->Text6, "70"}, {d->Text7, "60"}, {d->Text13, "0.2"}, {d->Text16, "3"}};
             for (const auto& [champ, texte] : champs)
                 champ->setText(QString::fromLatin1(texte));
             d->Control2();
             return Saisie{d, d->Text8, d->Text9, d->Text10, d->Text11, d->Text12, d->Combo1, d->Combo2, d->Suivante};
         },
         "20", "1e400", "refused \"1e400\": from -360 to 360"},
    };
    return f;
}

class SortieDesPages : public FenetresCame {
protected:
    void SetUp() override
    {
        FenetresCame::SetUp();
        Etat.Textes[712] = QStringLiteral("refused \"%1\": from %2 to %3");
        Etat.Textes[713] = QStringLiteral("refused \"%1\": above %2, at most %3");
    }
    void TearDown() override
    {
        if (auto* f = CamesConjugeesOscillation::Instance())
            f->Decharge();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        FenetresCame::TearDown();
    }

    // The window shown, its count typed and left with Tab: page 1 open.
    Saisie OuvrePage(const Fenetre& fenetre)
    {
        Saisie s = fenetre.ouvre();
        MontreActive(s.fenetre->window());
        Clique(s.nb);
        s.nb->selectAll();
        ::Tape(QStringLiteral("2"));
        Tab();
        QApplication::processEvents();
        EXPECT_TRUE(s.debut->isEnabled()) << fenetre.nom;
        EXPECT_TRUE(Messages().empty());
        return s;
    }

    static void Decharge()
    {
        DatoCama::Decharge();
        DoProfil::Decharge();
        DoCyl::Decharge();
        DoCylOsc::Decharge();
        if (auto* f = CamesConjugeesOscillation::Instance())
            f->Decharge();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

enum class Sortie { Tab, Entree, Clic };

const char* NomSortie(Sortie s) { return s == Sortie::Tab ? "Tab" : s == Sortie::Entree ? "Enter" : "click"; }

QLineEdit* Ligne(QWidget* champ)
{
    if (auto* liste = qobject_cast<QComboBox*>(champ))
        return liste->lineEdit();
    return qobject_cast<QLineEdit*>(champ);
}

} // namespace

TEST_F(SortieDesPages, ChaqueChampDeLaPageEstRefuseUneFoisEnLeQuittantAvecSaPlagePuisLaisseAller)
{
    struct Cas {
        const char* champ; // debut, duree, c, pas
        std::function<QString(const Fenetre&)> texte;
        std::function<QString(const Fenetre&)> message;
    };
    const QString unTour = QStringLiteral("refused \"%1\": above 0, at most 360");
    const Cas cas[] = {
        // A cam rotation that is no number, none, or more than the turn the segments share.
        {"duree", [](const Fenetre&) { return QStringLiteral("CYC"); }, [&](const Fenetre&) { return unTour.arg("CYC"); }},
        {"duree", [](const Fenetre&) { return QStringLiteral("0"); }, [&](const Fenetre&) { return unTour.arg("0"); }},
        {"duree", [](const Fenetre&) { return QStringLiteral("360.5"); },
         [&](const Fenetre&) { return unTour.arg("360.5"); }},
        {"debut", [](const Fenetre& f) { return QString::fromLatin1(f.horsPosition); },
         [](const Fenetre& f) { return QString::fromLatin1(f.refusPosition); }},
        {"c", [](const Fenetre&) { return QStringLiteral("1"); }, [](const Fenetre&) { return T(779); }},
        {"c", [](const Fenetre&) { return QStringLiteral("x"); }, [](const Fenetre&) { return T(779); }},
        {"pas", [](const Fenetre&) { return QStringLiteral("50"); },
         [](const Fenetre&) { return T(519) + QLatin1Char(' ') + T(520); }},
    };
    for (const Fenetre& fenetre : Fenetres()) {
        for (const Cas& c : cas) {
            for (const Sortie sortie : {Sortie::Tab, Sortie::Entree, Sortie::Clic}) {
                const QString texte = c.texte(fenetre);
                SCOPED_TRACE(std::string(fenetre.nom) + " " + c.champ + " \"" + texte.toStdString() + "\" "
                             + NomSortie(sortie));
                Saisie s = OuvrePage(fenetre);
                const std::string nom = c.champ;
                QWidget* champ = nom == "debut" ? static_cast<QWidget*>(s.debut)
                                 : nom == "duree" ? static_cast<QWidget*>(s.duree)
                                 : nom == "c"     ? static_cast<QWidget*>(s.c)
                                                  : static_cast<QWidget*>(s.pas);
                // The click lands on another field of the page.
                QWidget* autre = champ == s.debut ? static_cast<QWidget*>(s.duree) : s.debut;
                Clique(champ);
                Ligne(champ)->selectAll();
                ::Tape(texte);
                ASSERT_EQ(Ligne(champ)->text().toStdString(), texte.toStdString());
                const auto quitte = [&] {
                    if (sortie == Sortie::Tab)
                        Tab();
                    else if (sortie == Sortie::Entree)
                        ::Entree();
                    else
                        Clique(autre);
                    QApplication::processEvents();
                };
                {
                    BoitesAuClavier boites(Qt::Key_Return);
                    quitte();
                    ASSERT_EQ(boites.Textes().size(), 1) << boites.Textes().join(" | ").toStdString();
                    ASSERT_FALSE(LegendeChamp(champ).isEmpty());
                    EXPECT_EQ(boites.Textes()[0].toStdString(),
                              MessageDuChamp(LegendeChamp(champ), c.message(fenetre)).toStdString());
                }
                QApplication::processEvents();
                // Back on the field, its text whole and selected: the next keys retype it.
                EXPECT_EQ(Focus(), champ);
                EXPECT_EQ(Ligne(champ)->text().toStdString(), texte.toStdString());
                EXPECT_EQ(Ligne(champ)->selectedText().toStdString(), texte.toStdString());
                // Left again unchanged (Enter in the step too), the refusal is not said a second
                // time and the person goes where they went, its text selected.
                {
                    BoitesAuClavier boites(Qt::Key_Return);
                    quitte();
                    EXPECT_TRUE(boites.Textes().isEmpty()) << boites.Textes().join(" | ").toStdString();
                }
                QApplication::processEvents();
                EXPECT_NE(Focus(), champ);
                if (sortie == Sortie::Clic)
                    EXPECT_EQ(Focus(), autre);
                if (QLineEdit* vers = Ligne(Focus()))
                    EXPECT_EQ(vers->selectedText().toStdString(), vers->text().toStdString());
                EXPECT_EQ(Ligne(champ)->text().toStdString(), texte.toStdString());
                EXPECT_TRUE(Messages().empty());
                Decharge();
            }
        }
    }
}

// Every value of the ranges' edges that a page takes: none refused on leaving, and Next
// accepts the page.
TEST_F(SortieDesPages, LesBornesDesPlagesPassent)
{
    for (const Fenetre& fenetre : Fenetres()) {
        SCOPED_TRACE(fenetre.nom);
        Saisie s = OuvrePage(fenetre);
        BoitesAuClavier boites(Qt::Key_Return);
        Clique(s.pas);
        s.pas->lineEdit()->selectAll();
        ::Tape(QStringLiteral("10"));
        Tab();
        const std::pair<QWidget*, const char*> champs[] = {
            {s.debut, fenetre.position}, {s.fin, fenetre.position}, {s.duree, "360"}, {s.loi, "CYC"}, {s.c, "0.001"}};
        for (const auto& [champ, texte] : champs) {
            Clique(champ);
            Ligne(champ)->selectAll();
            ::Tape(QString::fromLatin1(texte));
            Tab();
            QApplication::processEvents();
        }
        Clique(s.suivante);
        QApplication::processEvents();
        EXPECT_TRUE(boites.Textes().isEmpty()) << boites.Textes().join(" | ").toStdString();
        EXPECT_TRUE(Etat.Came->Segments.size() > 1 && Etat.Came->Segments[1].SegmentValide);
        EXPECT_DOUBLE_EQ(Etat.Came->Segments[1].Duree, 360);
        Decharge();
    }
}

// A cam rotation of letters refused as it is left lets the person go on a second Tab, unsaid,
// and Next refuses it in the words of its range, never as a value that is zero.
// Empty, Next says it is empty.
TEST_F(SortieDesPages, SuivanteDitLaPlageDUneRotationQuiNEstPasUnNombre)
{
    for (const Fenetre& fenetre : Fenetres()) {
        for (const char* rotation : {"CYC", ""}) {
            SCOPED_TRACE(std::string(fenetre.nom) + " \"" + rotation + "\"");
            Saisie s = OuvrePage(fenetre);
            {
                BoitesAuClavier boites(Qt::Key_Return);
                const std::pair<QWidget*, const char*> champs[] = {
                    {s.debut, fenetre.position}, {s.fin, fenetre.position}, {s.duree, rotation}};
                for (const auto& [champ, texte] : champs) {
                    Clique(champ);
                    Ligne(champ)->selectAll();
                    if (*texte)
                        ::Tape(QString::fromLatin1(texte));
                    else
                        QTest::keyClick(champ, Qt::Key_Delete);
                    Tab();
                    QApplication::processEvents();
                }
                // Refused once as it was left (letters), the focus back on it; Tab again goes
                // on, unsaid.
                const auto dits = boites.Textes().size();
                if (*rotation) {
                    EXPECT_EQ(Focus(), s.duree);
                    Tab();
                    QApplication::processEvents();
                    EXPECT_NE(Focus(), s.duree);
                    EXPECT_EQ(boites.Textes().size(), dits);
                }
                s.loi->setEditText(QStringLiteral("CYC"));
                s.c->setText(QStringLiteral("0.5"));
                Clique(s.suivante);
                QApplication::processEvents();
                EXPECT_EQ(boites.Textes().size(), dits + 1);
                const QString attendu = *rotation ? QStringLiteral("refused \"CYC\": above 0, at most 360") : Texte(1920);
                ASSERT_FALSE(boites.Textes().isEmpty());
                EXPECT_EQ(boites.Textes().back().toStdString(), MessageDuChamp(LegendeChamp(s.duree), attendu).toStdString());
            }
            QApplication::processEvents();
            EXPECT_EQ(Focus(), s.duree);
            EXPECT_FALSE(Etat.Came->Segments.size() > 1 && Etat.Came->Segments[1].SegmentValide);
            Decharge();
        }
    }
}

// The law box of the four data windows keeps the law a person chose, typed or picked with
// the mouse, through every way of leaving it and coming back (Shift+Tab from C, a click in
// it, Tab from the rotation) and leaving it again: it is the law Next records. Back by the
// keyboard, it is selected, so that a law typed replaces it.
TEST_F(SortieDesPages, LaLoiChoisieResteQuelQueSoitLeCheminDeSortieEtDeRetour)
{
    enum class Quitte { Tab, ShiftTab, Entree, ClicC, Choix };
    enum class Revient { ShiftTabDepuisC, ClicDansLaBoite, TabDepuisLaRotation };
    const std::pair<Quitte, const char*> sorties[] = {
        {Quitte::Tab, "Tab"}, {Quitte::ShiftTab, "Shift+Tab"}, {Quitte::Entree, "Enter"}, {Quitte::ClicC, "click on C"}};
    const std::pair<Revient, const char*> retours[] = {{Revient::ShiftTabDepuisC, "Shift+Tab from C"},
                                                       {Revient::ClicDansLaBoite, "click in the box"},
                                                       {Revient::TabDepuisLaRotation, "Tab from the rotation"}};
    for (size_t k = 0; k < 4; ++k) {
        const Fenetre& fenetre = Fenetres()[k];
        for (const bool souris : {false, true}) {
            const QString loi = souris ? QStringLiteral("MS") : QStringLiteral("CYC");
            for (const auto& [sortie, nomSortie] : sorties) {
                // A law picked in the opened list leaves the box for C by itself.
                if (souris && sortie != Quitte::Tab)
                    continue;
                for (const auto& [retour, nomRetour] : retours) {
                    SCOPED_TRACE(std::string(fenetre.nom) + (souris ? " picked " : " typed ") + loi.toStdString() + ", "
                                 + (souris ? "the pick" : nomSortie) + ", back by " + nomRetour);
                    Saisie s = OuvrePage(fenetre);
                    BoitesAuClavier boites(Qt::Key_Return);
                    if (s.debut->isEnabled())
                        s.debut->setText(QString::fromLatin1(fenetre.position));
                    s.fin->setText(QString::fromLatin1(fenetre.position));
                    s.duree->setText(QStringLiteral("180"));
                    Clique(s.loi->lineEdit());
                    QApplication::processEvents();
                    if (souris) {
                        ChoisitALaSouris(s.loi, loi);
                    } else {
                        ::Tape(loi);
                        if (sortie == Quitte::Tab)
                            Tab();
                        else if (sortie == Quitte::ShiftTab)
                            QTest::keyClick(Focus(), Qt::Key_Backtab);
                        else if (sortie == Quitte::Entree)
                            ::Entree();
                        else
                            Clique(s.c);
                    }
                    QApplication::processEvents();
                    ASSERT_NE(Focus(), s.loi);
                    EXPECT_EQ(s.loi->currentText(), loi);
                    if (retour == Revient::ShiftTabDepuisC) {
                        Clique(s.c);
                        QTest::keyClick(s.c, Qt::Key_Backtab);
                    } else if (retour == Revient::ClicDansLaBoite) {
                        Clique(s.loi->lineEdit());
                    } else {
                        Clique(s.duree);
                        Tab();
                    }
                    QApplication::processEvents();
                    ASSERT_EQ(Focus(), s.loi);
                    EXPECT_EQ(s.loi->currentText(), loi);
                    if (retour != Revient::ClicDansLaBoite)
                        EXPECT_EQ(s.loi->lineEdit()->selectedText(), loi);
                    Tab();
                    QApplication::processEvents();
                    EXPECT_EQ(s.loi->currentText(), loi);
                    s.c->setText(QStringLiteral("0.5"));
                    Clique(s.suivante);
                    QApplication::processEvents();
                    EXPECT_TRUE(boites.Textes().isEmpty()) << boites.Textes().join(" | ").toStdString();
                    ASSERT_GE(Etat.Came->Segments.size(), 2u);
                    EXPECT_TRUE(Etat.Came->Segments[1].SegmentValide);
                    EXPECT_EQ(Etat.Came->Segments[1].NomLoi, loi);
                    Decharge();
                }
            }
        }
    }
}

// An empty law box entered by a click or by Tab shows the list's own law selected: a law
// typed at once replaces it ("CYC", never "SHMCYC").
TEST_F(SortieDesPages, LaBoiteDeLoiVideMontreSaLoiSelectionnee)
{
    for (size_t k = 0; k < 4; ++k) {
        const Fenetre& fenetre = Fenetres()[k];
        for (const bool clic : {true, false}) {
            SCOPED_TRACE(std::string(fenetre.nom) + (clic ? " click" : " Tab"));
            Saisie s = OuvrePage(fenetre);
            ASSERT_TRUE(s.loi->currentText().isEmpty());
            if (clic) {
                Clique(s.loi->lineEdit());
            } else {
                Clique(s.duree);
                Tab();
            }
            ASSERT_EQ(Focus(), s.loi);
            EXPECT_EQ(s.loi->currentText(), s.loi->itemText(1));
            EXPECT_EQ(s.loi->lineEdit()->selectedText(), s.loi->itemText(1));
            ::Tape(QStringLiteral("CYC"));
            EXPECT_EQ(s.loi->currentText(), QStringLiteral("CYC"));
            Decharge();
        }
    }
}

// The C a person typed stays while the law box is passed through and left unchanged (Tab,
// Shift+Tab, a click, Enter); only another law, typed or picked in the list, brings its own C.
// The conjugate pair has no law C: its C is the person's whatever law is chosen.
TEST_F(SortieDesPages, LeCTapeResteTantQueLaLoiNeChangePas)
{
    for (size_t k = 0; k < Fenetres().size(); ++k) {
        const Fenetre& fenetre = Fenetres()[k];
        const bool cDeLaLoi = k < 4;
        SCOPED_TRACE(fenetre.nom);
        Saisie s = OuvrePage(fenetre);
        BoitesAuClavier boites(Qt::Key_Return);
        if (s.debut->isEnabled())
            s.debut->setText(QString::fromLatin1(fenetre.position));
        s.fin->setText(QString::fromLatin1(fenetre.position));
        s.duree->setText(QStringLiteral("180"));
        const auto tapeC = [&](const char* texte) {
            Clique(s.c);
            s.c->selectAll();
            ::Tape(QString::fromLatin1(texte));
        };
        Clique(s.loi->lineEdit());
        ::Tape(QStringLiteral("CYC"));
        Tab();
        QApplication::processEvents();
        ASSERT_EQ(Focus(), s.c);
        tapeC("0.3");
        // Through the box and out again, the law unchanged.
        const std::pair<const char*, std::function<void()>> passages[] = {
            {"Shift+Tab in, Tab out",
             [&] {
                 QTest::keyClick(s.c, Qt::Key_Backtab);
                 Tab();
             }},
            {"click in, click on C",
             [&] {
                 Clique(s.loi->lineEdit());
                 Clique(s.c);
             }},
            {"click in, Shift+Tab out",
             [&] {
                 Clique(s.loi->lineEdit());
                 QTest::keyClick(Focus(), Qt::Key_Backtab);
             }},
            {"click in, Enter",
             [&] {
                 Clique(s.loi->lineEdit());
                 ::Entree();
             }},
        };
        for (const auto& [nom, passe] : passages) {
            SCOPED_TRACE(nom);
            passe();
            QApplication::processEvents();
            EXPECT_NE(Focus(), s.loi);
            EXPECT_EQ(s.loi->currentText().toStdString(), "CYC");
            EXPECT_EQ(s.c->text().toStdString(), "0.3");
        }
        // Another law typed, then another picked: its own C (every law of the table has 0.5).
        const std::string cApresChangement = cDeLaLoi ? "0.5" : "0.3";
        Clique(s.loi->lineEdit());
        s.loi->lineEdit()->selectAll();
        ::Tape(QStringLiteral("MS"));
        Tab();
        QApplication::processEvents();
        EXPECT_EQ(s.c->text().toStdString(), cApresChangement) << "another law typed";
        tapeC("0.3");
        ChoisitALaSouris(s.loi, QStringLiteral("CYC"));
        QApplication::processEvents();
        EXPECT_EQ(s.loi->currentText().toStdString(), "CYC");
        EXPECT_EQ(s.c->text().toStdString(), cApresChangement) << "another law picked";
        // The C typed last goes through the box and is the one Next records.
        tapeC("0.3");
        QTest::keyClick(s.c, Qt::Key_Backtab);
        Tab();
        QApplication::processEvents();
        EXPECT_EQ(s.c->text().toStdString(), "0.3");
        Clique(s.suivante);
        QApplication::processEvents();
        EXPECT_TRUE(boites.Textes().isEmpty()) << boites.Textes().join(" | ").toStdString();
        ASSERT_GE(Etat.Came->Segments.size(), 2u);
        EXPECT_TRUE(Etat.Came->Segments[1].SegmentValide);
        EXPECT_EQ(Etat.Came->Segments[1].CoefS, 0.3);
        Decharge();
    }
}

// A law name that is no law of the list ("180"), as a number out of its range: refused once
// as the box is left (Tab, Enter, a click on another field), the name kept selected in the
// box; left again unchanged it lets the person go, unsaid; Next refuses it in the same words,
// the keys back in the box.
TEST_F(SortieDesPages, UnNomDeLoiRefuseLaisseAllerCommeUnNombre)
{
    for (size_t k = 0; k < 4; ++k) {
        const Fenetre& fenetre = Fenetres()[k];
        for (const Sortie sortie : {Sortie::Tab, Sortie::Entree, Sortie::Clic}) {
            SCOPED_TRACE(std::string(fenetre.nom) + " " + NomSortie(sortie));
            Saisie s = OuvrePage(fenetre);
            if (s.debut->isEnabled())
                s.debut->setText(QString::fromLatin1(fenetre.position));
            s.fin->setText(QString::fromLatin1(fenetre.position));
            s.duree->setText(QStringLiteral("180"));
            s.c->setText(QStringLiteral("0.5"));
            const QString refus = MessageDuChamp(LegendeChamp(s.loi), LoiHorsListe(QStringLiteral("180")));
            Clique(s.loi->lineEdit());
            ::Tape(QStringLiteral("180"));
            const auto quitte = [&] {
                if (sortie == Sortie::Tab)
                    Tab();
                else if (sortie == Sortie::Entree)
                    ::Entree();
                else
                    Clique(s.c);
                QApplication::processEvents();
            };
            {
                BoitesAuClavier boites(Qt::Key_Return);
                quitte();
                EXPECT_EQ(boites.Textes(), QStringList{refus});
            }
            QApplication::processEvents();
            EXPECT_EQ(Focus(), s.loi);
            EXPECT_EQ(s.loi->currentText(), QStringLiteral("180"));
            EXPECT_EQ(s.loi->lineEdit()->selectedText(), QStringLiteral("180"));
            // Left again unchanged, by Tab, then by a click on another field: unsaid, the keys
            // where the person went, its text selected; the law kept as typed.
            {
                BoitesAuClavier boites(Qt::Key_Return);
                Tab();
                QApplication::processEvents();
                EXPECT_EQ(Focus(), s.c);
                EXPECT_EQ(s.c->selectedText(), QStringLiteral("0.5"));
                Clique(s.loi->lineEdit());
                Clique(s.duree);
                QApplication::processEvents();
                EXPECT_TRUE(boites.Textes().isEmpty()) << boites.Textes().join(" | ").toStdString();
            }
            EXPECT_EQ(Focus(), s.duree);
            EXPECT_EQ(s.duree->selectedText(), QStringLiteral("180"));
            EXPECT_EQ(s.loi->currentText(), QStringLiteral("180"));
            {
                BoitesAuClavier boites(Qt::Key_Return);
                Clique(s.suivante);
                QApplication::processEvents();
                EXPECT_EQ(boites.Textes(), QStringList{refus});
            }
            QApplication::processEvents();
            EXPECT_EQ(Focus(), s.loi);
            EXPECT_EQ(s.loi->lineEdit()->selectedText(), QStringLiteral("180"));
            EXPECT_FALSE(Etat.Came->Segments.size() > 1 && Etat.Came->Segments[1].SegmentValide);
            Decharge();
        }
    }
}

// A cam rotation between two points of the step (100.3 degrees at 1 point a degree) would
// end its segment on point 100 or 101: it is said as it is left, once, the person going on
// to the law, and Next refuses it, the focus back on it, selected. The step made 10 takes
// it. A step made 1 again once the pages are accepted is said as the step is left, and
// Calculate refuses, the focus on the step; at 10 the study computes over the rotation
// typed: its first segment ends on point 1003, at 100.3 degrees.
TEST_F(SortieDesPages, UneRotationEntreDeuxPointsDuPasEstDiteEtRefusee)
{
    DonneTexte(2260, QStringLiteral("[2260 %1|%2|%3|%4]"));
    DonneTexte(2261, QStringLiteral("%1/%2"));
    DonneTexte(2263, QStringLiteral("[2263 %1]"));
    const QString dit = T(187) + QStringLiteral(" 1") + T(808) + QStringLiteral(" [2260 100.3|1|1|100/101][2263 10]");
    const auto tape = [](QWidget* champ, const char* texte) {
        Clique(champ);
        Ligne(champ)->selectAll();
        ::Tape(QString::fromLatin1(texte));
        Tab();
        QApplication::processEvents();
    };
    for (const Fenetre& fenetre : Fenetres()) {
        SCOPED_TRACE(fenetre.nom);
        Saisie s = OuvrePage(fenetre);
        auto* calculer = s.fenetre->findChild<QPushButton*>(QStringLiteral("Calculer"));
        ASSERT_NE(calculer, nullptr);
        BoitesAuClavier boites(Qt::Key_Return);
        ASSERT_EQ(s.pas->currentText(), QStringLiteral("1"));
        tape(s.debut, fenetre.position);
        tape(s.fin, fenetre.position);
        tape(s.duree, "100.3");
        ASSERT_EQ(boites.Textes().size(), 1) << boites.Textes().join(" | ").toStdString();
        EXPECT_EQ(boites.Textes()[0].toStdString(), dit.toStdString());
        // Not held: the person goes on to the next field.
        EXPECT_NE(Focus(), s.duree);
        tape(s.loi, "CYC");
        tape(s.c, "0.5");
        EXPECT_EQ(boites.Textes().size(), 1);
        Clique(s.suivante);
        QApplication::processEvents();
        ASSERT_EQ(boites.Textes().size(), 2);
        EXPECT_EQ(boites.Textes()[1].toStdString(), dit.toStdString());
        EXPECT_EQ(Focus(), s.duree);
        EXPECT_EQ(s.duree->selectedText(), QStringLiteral("100.3"));
        EXPECT_FALSE(Etat.Came->Segments.size() > 1 && Etat.Came->Segments[1].SegmentValide);

        tape(s.pas, "10");
        Clique(s.suivante);
        QApplication::processEvents();
        EXPECT_EQ(boites.Textes().size(), 2) << boites.Textes().join(" | ").toStdString();
        ASSERT_TRUE(Etat.Came->Segments.size() > 2 && Etat.Came->Segments[1].SegmentValide);
        EXPECT_EQ(Etat.Came->Segments[1].Duree, 100.3);
        tape(s.fin, fenetre.position);
        tape(s.duree, "259.7");
        tape(s.loi, "CYC");
        tape(s.c, "0.5");
        Clique(s.suivante);
        QApplication::processEvents();
        ASSERT_TRUE(Etat.Came->Segments[2].SegmentValide);
        ASSERT_TRUE(calculer->isEnabled());
        EXPECT_EQ(boites.Textes().size(), 2) << boites.Textes().join(" | ").toStdString();

        tape(s.pas, "1");
        ASSERT_EQ(boites.Textes().size(), 3);
        EXPECT_EQ(boites.Textes()[2].toStdString(), dit.toStdString());
        Etat.Came->NbPoints = 0;
        Clique(calculer);
        QApplication::processEvents();
        ASSERT_EQ(boites.Textes().size(), 4);
        EXPECT_EQ(boites.Textes()[3].toStdString(), dit.toStdString());
        EXPECT_EQ(Focus(), s.pas);
        EXPECT_EQ(Etat.Came->NbPoints, 0);

        tape(s.pas, "10");
        EXPECT_EQ(boites.Textes().size(), 4);
        Clique(calculer);
        QApplication::processEvents();
        for (int i = 4; i < boites.Textes().size(); ++i)
            EXPECT_FALSE(boites.Textes()[i].contains(QStringLiteral("[2260"))) << boites.Textes()[i].toStdString();
        EXPECT_EQ(Etat.Came->PointsParDegre, 10);
        ASSERT_EQ(Etat.Came->NbPoints, 3600);
        EXPECT_NEAR(Etat.Came->PointsLoi[1003].AngleCame, 100.3, 1e-9);
        EXPECT_EQ(Etat.Came->Segments[1].Duree, 100.3);
        Decharge();
    }
}

// The same refusal in each language's own words: the count after the noun, so that it reads
// right at 1 as at 10 ("points per degree: 1", never "1 points per degree"), and the segment
// named with the language's colon (a space before it in French).
TEST_F(SortieDesPages, LaRotationHorsDesPointsSeDitDansChaqueLangueAUnEtADixPointsParDegre)
{
    const LangueRetablie retablie;
    const struct {
        const char* langue;
        const char* aUn;  // 100.3 at 1 point a degree
        const char* aDix; // 100.35 at 10
    } langues[] = {
        {"Français",
         "Segment 1\u00a0: la rotation de came du segment (100.3°) ne fait pas un nombre entier de points (points par "
         "degré : 1) : elle doit être un multiple de 1° (100° ou 101°). À 10 points par degré, le nombre de points est "
         "entier.",
         "Segment 1\u00a0: la rotation de came du segment (100.35°) ne fait pas un nombre entier de points (points par "
         "degré : 10) : elle doit être un multiple de 0.1° (100.3° ou 100.4°)."},
        {"English",
         "Segment 1: the cam rotation of the segment (100.3°) is not a whole number of points (points per degree: 1): "
         "it must be a multiple of 1° (100° or 101°). At 10 points per degree the number of points is whole.",
         "Segment 1: the cam rotation of the segment (100.35°) is not a whole number of points (points per degree: "
         "10): it must be a multiple of 0.1° (100.3° or 100.4°)."},
        {"Español",
         "Segmento 1: la rotación de leva del segmento (100.3°) no es un número entero de puntos (puntos por grado: "
         "1): debe ser un múltiplo de 1° (100° o 101°). A 10 puntos por grado, el número de puntos es entero.",
         "Segmento 1: la rotación de leva del segmento (100.35°) no es un número entero de puntos (puntos por grado: "
         "10): debe ser un múltiplo de 0.1° (100.3° o 100.4°)."},
    };
    const auto tape = [](QWidget* champ, const QString& texte) {
        Clique(champ);
        Ligne(champ)->selectAll();
        ::Tape(texte);
        Tab();
        QApplication::processEvents();
    };
    for (const auto& l : langues) {
        Etat.LangueTravail = QString::fromUtf8(l.langue);
        ChargeTextes();
        for (const Fenetre& fenetre : Fenetres()) {
            SCOPED_TRACE(std::string(l.langue) + " " + fenetre.nom);
            Saisie s = OuvrePage(fenetre);
            BoitesAuClavier boites(Qt::Key_Return);
            ASSERT_EQ(s.pas->currentText(), QStringLiteral("1"));
            tape(s.debut, QString::fromLatin1(fenetre.position));
            tape(s.fin, QString::fromLatin1(fenetre.position));
            tape(s.duree, QStringLiteral("100.3"));
            ASSERT_EQ(boites.Textes().size(), 1) << boites.Textes().join(" | ").toStdString();
            EXPECT_EQ(boites.Textes()[0].toStdString(), l.aUn);
            tape(s.pas, QStringLiteral("10"));
            tape(s.duree, QStringLiteral("100.35"));
            ASSERT_EQ(boites.Textes().size(), 2) << boites.Textes().join(" | ").toStdString();
            EXPECT_EQ(boites.Textes()[1].toStdString(), l.aDix);
            Decharge();
        }
    }
}
