// Absurd values typed into the cam data windows: each is refused with the message that
// names its range, and nothing is computed (no page accepted, no results).
#include "Outils.h"

#include "camdesign/CamesConjuguees.h"
#include "camdesign/Fenetres.h"
#include "camdesign/calc/EtudeCame.h"
#include "support/Evenements.h"

#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

// One segment page as the text a person types: start, end, cam rotation, law name and C. TapePage
// skips the start whenever its field is disabled, so a page may leave it empty.
struct PageTapee {
    const char *debut, *fin, *duree, *loi, *c;
};

// Replaces the text the way the keyboard does: focus, select all, Delete, then key by key. The
// field's own key and edit handlers therefore see the value, which a plain setText would bypass.
void TapeChamp(QLineEdit* champ, const QString& texte)
{
    champ->setFocus();
    champ->selectAll();
    QTest::keyClick(champ, Qt::Key_Delete);
    QTest::keyClicks(champ, texte);
}

// Fills one page in field order and then clicks Next, so the page is checked as a person would
// submit it. The law goes straight into the combo's edit text rather than being typed.
void TapePage(FenetreDonnees* f, const PageTapee& p)
{
    if (f->ChampDebut()->isEnabled())
        TapeChamp(f->ChampDebut(), QString::fromLatin1(p.debut));
    TapeChamp(f->ChampFin(), QString::fromLatin1(p.fin));
    TapeChamp(f->ChampDuree(), QString::fromLatin1(p.duree));
    // The law is written with setEditText, so no keys reach the combo.
    f->Combo1->setEditText(QString::fromLatin1(p.loi));
    TapeChamp(f->ChampC(), QString::fromLatin1(p.c));
    QTest::mouseClick(f->Suivante, Qt::LeftButton);
}

// A window with a whole study entered: mechanism, count, every page.
struct Fenetre {
    // Looked up by exact string match against CasAbsurde::fenetre.
    const char* nom;
    // Shows the window, enters valid mechanism data and a count of 2, and returns the window ready
    // for its pages.
    std::function<FenetreDonnees*()> ouvre;
    // Typed in order after ouvre, one entry per segment of the count.
    std::vector<PageTapee> pages;
};

// Takes the window from its Instance, shows it as the study window, and waits until it is exposed,
// so that the later key and mouse events reach it.
template <typename F>
F* Montre()
{
    F* f = F::Instance();
    MontreFenetreEtude(f);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f));
    return f;
}

// Types the segment count, then drops the focus from the field.
void Compte(FenetreDonnees* f, int n)
{
    TapeChamp(f->ChampNbSegments(), QString::number(n));
    // clearFocus alone may not run the window's check of the count. Each of the three windows
    // matched below accepts the count in its own differently named handler, so that handler is
    // called explicitly. A window matching none of the casts gets only the clearFocus.
    f->ChampNbSegments()->clearFocus();
    // The count is accepted as its window accepts it.
    if (auto* d = qobject_cast<DatoCama*>(f))
        d->Text13_LostFocus();
    else if (auto* t = qobject_cast<FenetreTranslation*>(f))
        t->Text6_LostFocus();
    else if (auto* o = qobject_cast<DoCylOsc*>(f))
        o->Text8_LostFocus();
}

// Built once and reused across every case, so each ouvre must produce a complete, valid study from
// whatever state the previous case left behind.
const std::vector<Fenetre>& Fenetres()
{
    static const std::vector<Fenetre> f = {
        {"DatoCama",
         [] {
             auto* d = Montre<DatoCama>();
             const std::pair<QLineEdit*, const char*> champs[] = {
                 {d->Text1, "100"}, {d->Text2, "0"},  {d->Text3, "60"}, {d->Text4, "80"},  {d->Text5, "0"},
                 {d->Text6, "10"},  {d->Text18, "60"}, {d->Text7, "2"}, {d->Text8, "1"},   {d->Text9, "20"},
                 {d->Text10, "1"},  {d->Text11, "0"}, {d->Text12, "0"}};
             for (const auto& [c, t] : champs)
                 TapeChamp(c, QString::fromLatin1(t));
             // A count of 2 matches the two pages listed below for this window.
             Compte(d, 2);
             return static_cast<FenetreDonnees*>(d);
         },
         {{"30", "45", "180", "MS", "0.5"}, {"", "30", "180", "MS", "0.5"}}},
        {"DoProfil",
         [] {
             auto* d = Montre<DoProfil>();
             for (const auto& [c, t] : {std::pair{d->Text1, "60"}, {d->Text2, "10"}, {d->Text10, "20"},
                                        {d->Text4, "1"}, {d->Text5, "0"}})
                 TapeChamp(c, QString::fromLatin1(t));
             Compte(d, 2);
             return static_cast<FenetreDonnees*>(d);
         },
         {{"40", "60", "180", "MS", "0.5"}, {"", "40", "180", "MS", "0.5"}}},
        {"DoCyl",
         [] {
             auto* d = Montre<DoCyl>();
             for (const auto& [c, t] : {std::pair{d->Text1, "60"}, {d->Text2, "7"}, {d->Text10, "100"},
                                        {d->Text4, "1"}, {d->Text5, "0"}})
                 TapeChamp(c, QString::fromLatin1(t));
             Compte(d, 2);
             return static_cast<FenetreDonnees*>(d);
         },
         {{"0", "30", "180", "MS", "0.5"}, {"", "0", "180", "MS", "0.5"}}},
        {"DoCylOsc",
         [] {
             auto* d = Montre<DoCylOsc>();
             for (const auto& [c, t] : {std::pair{d->Text1, "50"}, {d->Text2, "100"}, {d->Text3, "100"},
                                        {d->Text4, "60"}, {d->Text5, "10"}, {d->Text6, "0.1"}, {d->Text7, "0"}})
                 TapeChamp(c, QString::fromLatin1(t));
             // This window's mechanism data is read explicitly before the count is typed, unlike
             // the other entries.
             d->LitDonneesMecanisme();
             Compte(d, 2);
             return static_cast<FenetreDonnees*>(d);
         },
         {{"0", "20", "180", "MS", "0.5"}, {"", "0", "180", "MS", "0.5"}}},
    };
    return f;
}

// Looks the field up by object name, so CasAbsurde::champ must match that name exactly. Returns
// nullptr when no field has the name, which the caller asserts against.
QLineEdit* Champ(FenetreDonnees* f, const char* nom) { return f->findChild<QLineEdit*>(QString::fromLatin1(nom)); }

// One absurd entry: the window, the field's object name, the raw text typed, and the message
// expected to be named for that field.
struct CasAbsurde {
    const char* fenetre;
    const char* champ;
    const char* texte;
    QString message;
};

} // namespace

TEST_F(FenetresCame, ValeursAbsurdesRefuseesAvantLeCalcul)
{
    const CasAbsurde cas[] = {
        // DatoCama: speed, pivot, arms, roller, masses, thickness, forces, count, gravity.
        {"DatoCama", "Text18", "1e308", Texte(712)},
        {"DatoCama", "Text18", "1e20", Texte(712)},
        {"DatoCama", "Text18", "nan", Texte(712)},
        {"DatoCama", "Text18", "-60", Texte(712)},
        {"DatoCama", "Text1", "1e20", Texte(712)},
        {"DatoCama", "Text2", "-1e308", Texte(712)},
        {"DatoCama", "Text4", "1e20", Texte(712)},
        {"DatoCama", "Text3", "-1e308", Texte(712)},
        {"DatoCama", "Text5", "inf", Texte(712)},
        {"DatoCama", "Text6", "0", Texte(712)},
        {"DatoCama", "Text9", "-5", Texte(712)},
        {"DatoCama", "Text9", "0", Texte(712)},
        {"DatoCama", "Text9", "abc", Texte(712)},
        {"DatoCama", "Text9", "nan", Texte(712)},
        {"DatoCama", "Text7", "nan", Texte(803)},
        {"DatoCama", "Text8", "inf", Texte(803)},
        {"DatoCama", "Text10", "abc", Texte(803)},
        {"DatoCama", "Text10", "-3", Texte(803)},
        {"DatoCama", "Text11", "inf", Texte(712)},
        {"DatoCama", "Text12", "1e300", Texte(712)},
        {"DatoCama", "Text13", "1e20", Texte(714)},
        {"DatoCama", "Text13", "2.5", Texte(714)},
        {"DatoCama", "Text17", "1e9", Texte(712)},
        // Values that pass "greater than 0" but describe no machine: speed, arm, diameter.
        {"DatoCama", "Text18", "1e-300", Texte(712)},
        {"DatoCama", "Text4", "1e-300", Texte(712)},
        {"DoCyl", "Text10", "1e-300", Texte(712)},
        {"DoCylOsc", "Text3", "1e-300", Texte(712)},
        // The translating follower: speed, roller, thickness or diameter, mass, force.
        {"DoProfil", "Text1", "1e308", Texte(712)},
        {"DoProfil", "Text2", "-10", Texte(712)},
        {"DoProfil", "Text10", "-5", Texte(712)},
        {"DoProfil", "Text10", "nan", Texte(712)},
        {"DoProfil", "Text4", "inf", Texte(803)},
        {"DoProfil", "Text5", "abc", Texte(712)},
        {"DoCyl", "Text1", "20000", Texte(712)},
        {"DoCyl", "Text10", "-100", Texte(712)},
        {"DoCyl", "Text10", "1e20", Texte(712)},
        {"DoCyl", "Text4", "1e9", Texte(803)},
        // The oscillating follower on a cylinder: distance a, arm, diameter, inertia, torque.
        {"DoCylOsc", "Text1", "1e20", Texte(712)},
        {"DoCylOsc", "Text2", "-100", Texte(712)},
        {"DoCylOsc", "Text3", "1e20", Texte(712)},
        {"DoCylOsc", "Text4", "1e308", Texte(712)},
        {"DoCylOsc", "Text6", "nan", Texte(712)},
        {"DoCylOsc", "Text7", "inf", Texte(712)},
    };
    // For each case: build a valid study, confirm it is computable, clear every sign of a
    // computation, type the absurd value, try Calculate, then check that the value was refused and
    // nothing was computed.
    for (const CasAbsurde& c : cas) {
        SCOPED_TRACE(std::string(c.fenetre) + " " + c.champ + " = " + c.texte);
        const Fenetre* fenetre = nullptr;
        for (const Fenetre& f : Fenetres())
            if (std::string(f.nom) == c.fenetre)
                fenetre = &f;
        // Fails the case when its window name appears in no entry of Fenetres.
        ASSERT_NE(fenetre, nullptr);
        FenetreDonnees* f = fenetre->ouvre();
        for (const PageTapee& p : fenetre->pages)
            TapePage(f, p);
        // These checks establish that the valid study is accepted without any message. Any refusal
        // seen later therefore comes from the absurd value alone.
        ASSERT_TRUE(f->Calculer->isEnabled());
        ASSERT_TRUE(Messages().empty());
        // Clearing these three makes the checks after the refusal meaningful: any computation
        // would set the flag, the document state or NbPoints again.
        resultatsAffiches = false;
        Etat.Document->Ferme();
        Etat.Came->NbPoints = 0;

        QLineEdit* champ = Champ(f, c.champ);
        ASSERT_NE(champ, nullptr);
        TapeChamp(champ, QString::fromLatin1(c.texte));
        // Typing the value may already have disabled Calculate; it is clicked only when still
        // enabled.
        if (f->Calculer->isEnabled())
            QTest::mouseClick(f->Calculer, Qt::LeftButton);
        std::vector<QString> m = Messages();
        if (m.empty()) {
            // A mechanism field restarts the entry as it is left: the first page meets the check.
            ASSERT_FALSE(f->Calculer->isEnabled());
            // Every segment is marked invalid, so only a fresh acceptance of the retyped first
            // page could make segment 1 valid again. The check that follows shows that this
            // acceptance did not happen.
            for (SegmentLoi& s : Etat.Came->Segments)
                s.SegmentValide = false;
            TapePage(f, fenetre->pages.front());
            EXPECT_FALSE(Etat.Came->Segments.size() > 1 && Etat.Came->Segments[1].SegmentValide);
            m = Messages();
        }
        // Whichever path was taken, a message must now exist.
        ASSERT_FALSE(m.empty());
        QString raison;
        // Checks that the first message matches the expected text and names this field. raison
        // carries the explanation when it does not.
        EXPECT_TRUE(RefusNommeLeChamp(m.front(), c.message, champ, &raison)) << raison.toStdString();
        EXPECT_FALSE(resultatsAffiches);
        EXPECT_FALSE(Etat.Document->Calculee());
        EXPECT_EQ(Etat.Came->NbPoints, 0);
        // All four windows are unloaded, not only the one this case used, before the next case
        // reopens its window through ouvre.
        DatoCama::Decharge();
        DoProfil::Decharge();
        DoCyl::Decharge();
        DoCylOsc::Decharge();
    }
}
