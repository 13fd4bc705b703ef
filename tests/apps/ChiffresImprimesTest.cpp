// Every point table of both programs' papers printed in each built-in language, read
// back from its PDF as a person reads it: each row shows each of its source values
// whole, to the decimals printed (no digit cut by a column, no exponent form).
#include "camprint/ImpressionCames.h"
#include "globoidal/GlobiqueIndexeur.h"
#include "globoidal/GlobiqueOscillateur.h"
#include "laweditors/ImpressionLoi.h"
#include "localisation/Textes.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "state/Etat.h"
#include "support/EtudesGlobiques.h"
#include "support/Evenements.h"
#include "support/Pdf.h"
#include "support/Support.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <optional>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

const QStringList Langues = {QStringLiteral("Français"), QStringLiteral("English"), QStringLiteral("Español")};

// Values wide and narrow: thousands, hundreds below zero, residues near zero.
double Valeur(int i, int colonne)
{
    static const double modeles[] = {1835.68068, -962.82, 3123.04651, -12345.678, 4.68e-5, -0.000187, 0.5, 99.995};
    return modeles[(i * 3 + colonne) % 8] * (colonne % 2 ? -1 : 1);
}

// A point table of `n` rows for a cam of this type.
void PointsDeCame(const QString& type, int n)
{
    Etat.TypeCame = type;
    Etat.NbPoints = n;
    Etat.PointsLoi.assign(n + 1, PointLoi{});
    Etat.PointsAngulaires.assign(n + 1, PointCinematique{});
    Etat.PointsAngulairesConjugues.assign(n + 1, PointCinematique{});
    for (int i = 0; i <= n; ++i) {
        PointLoi& p = Etat.PointsLoi[i];
        p.AngleCame = i;
        p.Position = Valeur(i, 0);
        p.Vitesse = Valeur(i, 1);
        p.Acceleration = Valeur(i, 2);
        p.Force = Valeur(i, 3) * 100;
        p.Couple = Valeur(i, 4);
        p.RayonGuide = Valeur(i, 5) + 50;
        p.RayonSuiveur = Valeur(i, 6);
        Etat.PointsAngulaires[i] = {Valeur(i, 7), Valeur(i, 8), Valeur(i, 9)};
        Etat.PointsAngulairesConjugues[i] = {Valeur(i, 10), Valeur(i, 11), Valeur(i, 12)};
    }
}

// One paper: how to print it and, row by row, the source values its table shows.
struct Papier {
    const char* nom;
    std::function<void()> imprime;
    std::function<std::vector<std::vector<double>>()> rangees;
};

std::vector<std::vector<double>> RangeesLoiDeCame(bool angulaire, bool oscillation)
{
    std::vector<std::vector<double>> r;
    for (int i = 1; i <= Etat.NbPoints; ++i) {
        const PointLoi& p = Etat.PointsLoi[i];
        const PointCinematique& a = Etat.PointsAngulaires[i];
        std::vector<double> l = {p.AngleCame};
        if (oscillation)
            l.insert(l.end(), {a.Position, a.Vitesse, a.Acceleration});
        else
            l.insert(l.end(), {p.Position, p.Vitesse, p.Acceleration});
        if (angulaire)
            l.insert(l.end(), {a.Position, a.Vitesse, a.Acceleration});
        r.push_back(l);
    }
    return r;
}

std::vector<std::vector<double>> RangeesForces()
{
    std::vector<std::vector<double>> r;
    for (int i = 1; i <= Etat.NbPoints; ++i)
        r.push_back({Etat.PointsLoi[i].AngleCame, Etat.PointsLoi[i].Force, Etat.PointsLoi[i].Couple});
    return r;
}

std::vector<Papier> Papiers()
{
    std::vector<Papier> papiers;
    for (const char* type : {"Angulaire", "Lineaire", "Cylindrique", "Oscillation"}) {
        const QString t = QString::fromLatin1(type);
        papiers.push_back({type, [t] { PointsDeCame(t, 30); ImprimePointsLoi(); },
                           [t] { return RangeesLoiDeCame(t == "Angulaire", t == "Oscillation"); }});
        papiers.push_back({type, [t] { PointsDeCame(t, 30); ImprimePointsForces(); }, RangeesForces});
    }
    papiers.push_back({"ConjuguesOscillation",
                       [] {
                           PointsDeCame(QStringLiteral("ConjuguesOscillation"), 30);
                           ImprimePointsLoiConjuguees();
                       },
                       [] {
                           std::vector<std::vector<double>> r;
                           for (int i = 1; i <= Etat.NbPoints; ++i) {
                               const PointCinematique& a = Etat.PointsAngulairesConjugues[i];
                               const PointLoi& p = Etat.PointsLoi[i];
                               r.push_back({static_cast<double>(i), a.Position, a.Vitesse, a.Acceleration,
                                            p.RayonGuide, p.RayonSuiveur});
                           }
                           return r;
                       }});
    // The law listing: a fast advance whose values pass 1000 and -100.
    papiers.push_back({"Loi",
                       [] {
                           Etat.PointsParDegre = 1;
                           Etat.NbPoints = 120;
                           Etat.PointsLoi.assign(121, PointLoi{});
                           for (int i = 0; i <= 120; ++i) {
                               PointLoi& p = Etat.PointsLoi[i];
                               p.PositionLoi = Valeur(i, 0);
                               p.VitesseLoi = Valeur(i, 1);
                               p.AccelerationLoi = Valeur(i, 2);
                           }
                           DocumentLoi d;
                           d.titre = QStringLiteral("MS");
                           ImprimeLoi(d);
                       },
                       [] {
                           std::vector<std::vector<double>> r;
                           for (int i = 1; i <= Etat.NbPoints; ++i) {
                               const PointLoi& p = Etat.PointsLoi[i];
                               r.push_back({static_cast<double>(i), p.PositionLoi, p.VitesseLoi, p.AccelerationLoi});
                           }
                           return r;
                       }});
    return papiers;
}

// Decimals printed in a number token.
int Decimales(const QString& jeton)
{
    const int point = static_cast<int>(jeton.indexOf(QLatin1Char('.')));
    return point < 0 ? 0 : static_cast<int>(jeton.size()) - point - 1;
}

bool EstNombre(const QString& jeton)
{
    static const QRegularExpression nombre(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    return nombre.match(jeton).hasMatch();
}

// Whether a printed line shows exactly these values, in order, each to its decimals.
bool Montre(const QStringList& jetons, const std::vector<double>& valeurs)
{
    if (jetons.size() != static_cast<qsizetype>(valeurs.size()))
        return false;
    for (size_t k = 0; k < valeurs.size(); ++k) {
        const QString& j = jetons[static_cast<qsizetype>(k)];
        if (!EstNombre(j))
            return false;
        const double ecart = std::fabs(j.toDouble() - valeurs[k]);
        if (ecart > 0.5 * std::pow(10.0, -Decimales(j)) * (1 + 1e-9) + 1e-12)
            return false;
    }
    return true;
}

class ChiffresImprimes : public ::testing::TestWithParam<QString> {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        ReinitialiseEtat();
        dossier = std::make_unique<DossierProgramme>();
        dossier->OuvreBase();
        Etat.LangueTravail = GetParam();
        ChargeTextes();
        Etat.NomFichier = QStringLiteral("Essai");
        DialoguesScriptes::Active();
    }
    void TearDown() override
    {
        Printer().AbandonneDocument();
        DialoguesScriptes::Desactive();
        dossier.reset();
    }
    std::unique_ptr<DossierProgramme> dossier;
};

} // namespace

TEST_P(ChiffresImprimes, ChaqueValeurDesTablesEstImprimeeEntiere)
{
    for (const Papier& papier : Papiers()) {
        SCOPED_TRACE(papier.nom);
        ImpressionPdf pdf;
        papier.imprime();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        // No number anywhere in an exponent form.
        static const QRegularExpression exposant(QStringLiteral("[0-9][eE][-+]?[0-9]"));
        for (const QString& l : lignes)
            EXPECT_FALSE(l.contains(exposant)) << l.toStdString();
        std::vector<QStringList> jetons;
        for (const QString& l : lignes)
            jetons.push_back(l.split(QLatin1Char(' '), Qt::SkipEmptyParts));
        // Each source row is one printed line, in order.
        size_t depuis = 0;
        for (const std::vector<double>& rangee : papier.rangees()) {
            size_t i = depuis;
            while (i < jetons.size() && !Montre(jetons[i], rangee))
                ++i;
            if (i == jetons.size()) {
                QString attendu;
                for (double v : rangee)
                    attendu += QString::number(v, 'g', 10) + QLatin1Char(' ');
                ADD_FAILURE() << "row not printed whole: " << attendu.toStdString() << "\nnear: "
                              << (depuis < jetons.size() ? lignes[static_cast<qsizetype>(depuis)].toStdString()
                                                         : std::string());
                break;
            }
            depuis = i + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Langues, ChiffresImprimes, ::testing::ValuesIn(Langues.begin(), Langues.end()));

namespace {

// A globoidal study typed in and computed as a designer does: one window, shown.
struct EtudeGlobique {
    const char* nom;
    std::function<FenetreGlobique*()> calcule;
    // Data lines of the sheet: the caption's text number and the field it prints.
    std::vector<std::pair<int, QLineEdit*>> (*donnees)(FenetreGlobique*);
    // Result rows of the sheet: the labels of one printed line, left to right.
    std::vector<std::vector<const char*>> rangees;
};

FenetreGlobique* IndexeurCalcule()
{
    GlobiqueIndexeur* f = IndexeurRempli();
    MontreActive(f);
    f->Calculer_Click();
    return f;
}

FenetreGlobique* OscillateurCalcule()
{
    GlobiqueOscillateur* f = OscillateurRempli();
    MontreActive(f);
    f->Calculer_Click();
    return f;
}

std::vector<std::pair<int, QLineEdit*>> DonneesCommunes(FenetreGlobique* f)
{
    return {{171, f->Text1}, {743, f->Text20}, {666, f->Text21}, {555, f->Text2}, {557, f->Text18}, {560, f->Text12},
            {561, f->Text4}, {244, f->Text9}, {565, f->Text10}, {566, f->Text11}};
}

std::vector<EtudeGlobique> EtudesGlobiques()
{
    const std::vector<std::vector<const char*>> capacites = {
        {"Label74", "Label75", "Label76", "Label77", "Label78"},      {"Label79", "Label80", "Label81", "Label82", "Label83"},
        {"Label91", "Label92", "Label93", "Label94", "Label95"},      {"Label119", "Label120", "Label121", "Label122", "Label123"},
        {"Label96", "Label97", "Label98", "Label99", "Label100"},     {"Label41", "Label42", "Label43", "Label44", "Label45"},
        {"Label46", "Label47", "Label48", "Label49", "Label50"}};
    EtudeGlobique indexeur{"GlobiqueIndexeur", IndexeurCalcule,
                           [](FenetreGlobique* f) {
                               auto d = DonneesCommunes(f);
                               auto* i = static_cast<GlobiqueIndexeur*>(f);
                               d.insert(d.end(), {{562, i->Text5}, {270, i->Text19}, {596, i->Text6}});
                               return d;
                           },
                           capacites};
    indexeur.rangees.insert(indexeur.rangees.end(),
                            {{"Label16"}, {"Label17"}, {"Label63"}, {"Label69", "Label52", "Label51"},
                             {"Label24", "Label25", "Label26"}, {"Label29", "Label30"},
                             {"Label126", "Label127", "Label128", "Label129", "Label130"},
                             {"Label159", "Label160", "Label161", "Label162", "Label163"},
                             {"Label164", "Label165", "Label166", "Label167", "Label168"}});
    EtudeGlobique oscillateur{"GlobiqueOscillateur", OscillateurCalcule,
                              [](FenetreGlobique* f) {
                                  auto d = DonneesCommunes(f);
                                  auto* o = static_cast<GlobiqueOscillateur*>(f);
                                  d.insert(d.end(), {{766, o->Text5}, {596, o->Text6}, {745, o->Text27}});
                                  return d;
                              },
                              capacites};
    oscillateur.rangees.insert(oscillateur.rangees.end(),
                               {{"Label16"}, {"Label17"}, {"Label53"}, {"Label73"}, {"Label63"},
                                {"Label24", "Label25", "Label26"}, {"Label29", "Label30"},
                                {"Label144", "Label145", "Label146", "Label147", "Label148"},
                                {"Label133", "Label134", "Label135", "Label136", "Label137"},
                                {"Label138", "Label139", "Label140", "Label141", "Label142"}});
    return {indexeur, oscillateur};
}

// A printed token read as the number a window shows: the same value, none of its digits
// lost ("??" marks a value out of its limit, as the window's red).
bool MemeNombre(QString jeton, const QString& fenetre)
{
    if (jeton.endsWith(QStringLiteral("??")))
        jeton.chop(2);
    bool lu = false, montre = false;
    const double p = jeton.toDouble(&lu), v = fenetre.trimmed().toDouble(&montre);
    return lu && montre && EstNombre(jeton) && std::fabs(p - v) <= 1e-9 * std::max(1.0, std::fabs(v));
}

// Start column of each run of non-blanks of a line, with the run.
std::vector<std::pair<int, QString>> Jetons(const QString& ligne)
{
    std::vector<std::pair<int, QString>> j;
    static const QRegularExpression mot(QStringLiteral("\\S+"));
    for (auto it = mot.globalMatch(ligne); it.hasNext();) {
        const auto m = it.next();
        j.push_back({static_cast<int>(m.capturedStart()), m.captured()});
    }
    return j;
}

// The first line after `depuis` where these texts stand as consecutive tokens; their columns.
std::optional<std::pair<int, std::vector<int>>> Rangee(const QStringList& lignes, const QStringList& textes,
                                                        int depuis = 0)
{
    for (int i = depuis; i < lignes.size(); ++i) {
        const auto j = Jetons(lignes[i]);
        for (size_t d = 0; d + textes.size() <= j.size(); ++d) {
            bool ok = true;
            for (qsizetype k = 0; k < textes.size() && ok; ++k)
                ok = MemeNombre(j[d + static_cast<size_t>(k)].second, textes[k]);
            if (ok) {
                std::vector<int> colonnes;
                for (qsizetype k = 0; k < textes.size(); ++k)
                    colonnes.push_back(j[d + static_cast<size_t>(k)].first);
                return std::pair{i, colonnes};
            }
        }
    }
    return std::nullopt;
}

// What a control shows that its own box cuts.
bool Coupe(QWidget* w)
{
    const QFontMetrics fm = w->fontMetrics();
    if (auto* l = qobject_cast<QLabel*>(w))
        return !l->text().isEmpty() && !l->wordWrap() && fm.horizontalAdvance(l->text()) > l->contentsRect().width() + 1;
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QStyleOptionFrame o;
        o.initFrom(e);
        o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
        const int place =
            e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e).marginsRemoved(e->textMargins()).width() - 4;
        return !e->displayText().isEmpty() && fm.horizontalAdvance(e->displayText()) > place;
    }
    return false;
}

} // namespace

// The globoidal windows computed in each language: every number of their fields and results
// shown whole; the sheet printed to PDF and read back shows each of them whole and equal to
// the window's, with every caption whole and each column heading over its column.
TEST_P(ChiffresImprimes, LesFeuillesGlobiquesImprimentLesNombresDeLaFenetre)
{
    for (const EtudeGlobique& etude : EtudesGlobiques()) {
        SCOPED_TRACE(etude.nom);
        FenetreGlobique* f = etude.calcule();
        ASSERT_TRUE(Etat.ResultatsPrets);
        for (int onglet = 0; onglet < f->SSTab1->count(); ++onglet) {
            f->SSTab1->setCurrentIndex(onglet);
            QApplication::processEvents();
            for (QWidget* w : f->findChildren<QWidget*>())
                if (w->isVisible() && Coupe(w))
                    ADD_FAILURE() << "cut on screen: " << w->objectName().toStdString() << " \""
                                  << (qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                               : qobject_cast<QLineEdit*>(w)->displayText())
                                         .toStdString()
                                  << "\"";
        }
        ImpressionPdf pdf;
        f->ImprimeCapacites->click();
        ASSERT_EQ(pdf.Fichiers().size(), 1);
        const QStringList lignes = LignesLues(pdf.Fichiers()[0]);
        static const QRegularExpression exposant(QStringLiteral("[0-9][eE][-+]?[0-9]"));
        for (const QString& l : lignes)
            EXPECT_FALSE(l.contains(exposant)) << l.toStdString();
        // Data: the whole caption, then the field's number.
        for (const auto& [texte, champ] : etude.donnees(f)) {
            const int i = LigneAvec(lignes, {Texte(texte).trimmed()});
            if (i < 0) {
                ADD_FAILURE() << "caption cut or missing: " << Texte(texte).toStdString();
                continue;
            }
            const QString apres = lignes[i].mid(lignes[i].indexOf(QLatin1Char(':')) + 1);
            const auto j = Jetons(apres);
            EXPECT_TRUE(!j.empty() && MemeNombre(j[0].second, champ->text()))
                << Texte(texte).toStdString() << ": " << lignes[i].toStdString() << " / window "
                << champ->text().toStdString();
        }
        // Results: each row of labels one printed line, each value the window's.
        for (const auto& rangee : etude.rangees) {
            QStringList textes;
            for (const char* nom : rangee)
                textes << f->Legende(QString::fromLatin1(nom));
            EXPECT_TRUE(Rangee(lignes, textes)) << "not printed whole: " << textes.join(QLatin1Char(' ')).toStdString();
        }
        // Headings over their columns: the inertia shares over the capacity columns, the
        // three thickness places over theirs.
        const auto capacites = Rangee(lignes, [&] {
            QStringList t;
            for (const char* nom : etude.rangees[0])
                t << f->Legende(QString::fromLatin1(nom));
            return t;
        }());
        ASSERT_TRUE(capacites);
        const int tete = LigneAvec(lignes, {QStringLiteral("0%"), QStringLiteral("25%"), QStringLiteral("100%")});
        ASSERT_GE(tete, 0);
        const auto titres = Jetons(lignes[tete]);
        ASSERT_EQ(titres.size(), 5u);
        const auto valeurs = Jetons(lignes[capacites->first]);
        for (size_t k = 0; k < 5; ++k) {
            const int debut = capacites->second[k];
            const auto v = std::find_if(valeurs.begin(), valeurs.end(), [&](const auto& x) { return x.first == debut; });
            const int fin = debut + static_cast<int>(v->second.size());
            const int t0 = titres[k].first, t1 = t0 + static_cast<int>(titres[k].second.size());
            EXPECT_TRUE(t0 < fin && t1 > debut) << lignes[tete].toStdString() << "\n" << lignes[capacites->first].toStdString();
        }
        const QStringList places = {Texte(579), Texte(580), Texte(581)};
        const int lieux = LigneAvec(lignes, places);
        EXPECT_GE(lieux, 0) << "thickness headings cut: " << places.join(QLatin1Char('|')).toStdString();
        if (lieux >= 0) {
            QStringList tetes;
            for (const char* nom : {"Label24", "Label25", "Label26"})
                tetes << f->Legende(QString::fromLatin1(nom));
            const auto epaisseurs = Rangee(lignes, tetes);
            ASSERT_TRUE(epaisseurs);
            for (int k = 0; k < 3; ++k) {
                const int t0 = static_cast<int>(lignes[lieux].indexOf(places[k]));
                const int t1 = t0 + static_cast<int>(places[k].size());
                const int debut = epaisseurs->second[static_cast<size_t>(k)];
                EXPECT_TRUE(t0 <= debut + 8 && t1 > debut) << lignes[lieux].toStdString() << "\n"
                                                           << lignes[epaisseurs->first].toStdString();
            }
        }
        if (auto* o = qobject_cast<GlobiqueOscillateur*>(f)) {
            // The four zone angles, D among them.
            QStringList zones;
            for (const QString& t : {o->Text7->text(), o->Text19->text(), o->Text22->text(), o->Label1->text()})
                zones << t;
            const int i = LigneAvec(lignes, {Texte(270)});
            ASSERT_GE(i, 0);
            QString l = lignes[i].mid(lignes[i].indexOf(QLatin1Char(':')) + 1);
            l.replace(QLatin1Char('/'), QLatin1Char(' '));
            EXPECT_TRUE(Rangee({l}, zones)) << lignes[i].toStdString();
        }
        GlobiqueIndexeur::Decharge();
        GlobiqueOscillateur::Decharge();
    }
}
