// Windows laid out in the program's own main window, at its size on opening: every value
// and its caption shown whole, nothing drawn over another.
#include "EtudesTapees.h"
#include "ProgrammesLances.h"

#include "camdesign/CamesConjuguees.h"
#include "camdesign/calc/EtudeCame.h"
#include "frame/MdiCamA.h"
#include "platform/Grille.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/Evenements.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

class Disposition : public TornavelLance<::testing::TestWithParam<QString>> {};

QRect Globale(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// In each language, chosen from the main window's menu as a designer does; the test texts'
// numbered captions ("T710") are shorter than any language's.
TEST_P(Disposition, LesResultatsDesCamesConjugueesTiennentSansSeCouvrir)
{
    MdiCamA* principale = FenetrePrincipale();
    MontreActive(principale);
    const QString langue = GetParam();
    if (!langue.isEmpty()) {
        const QList<QAction*> elements = principale->ElementsLangues();
        int element = -1;
        for (int k = 0; k < elements.size(); ++k)
            if (elements[k]->isVisible() && elements[k]->text() == langue)
                element = k + 1;
        ASSERT_GT(element, 0);
        principale->FichierLanguesDisponibles_Click(element);
        ASSERT_EQ(Etat.LangueTravail, langue);
    }
    Etat.Came->Type = TypeCame::ConjuguesOscillation;
    Etat.NomFichier = QStringLiteral("Essai");
    Services.AfficheCamesConjuguees();
    CamesConjugeesOscillation* f = CamesConjugeesOscillation::Instance();
    ASSERT_TRUE(f);
    MontreActive(f);
    CalculeConjugueesAuClavier(f);
    ASSERT_GT(f->CamesCalculees(), 1);
    f->SSTab1->setCurrentIndex(1);
    QApplication::processEvents();
    QApplication::processEvents();

    // The cam angles of the peaks to the hundredth (this study's lie between whole degrees).
    EXPECT_TRUE(f->Label(109)->text().contains(QLatin1Char('.'))) << f->Label(109)->text().toStdString();
    const QRect grille = Globale(f->Grille1).united(Globale(f->Grille3));
    for (QLabel* l : f->SSTab1->widget(1)->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty())
            continue;
        SCOPED_TRACE(l->text().toStdString());
        // Beside the grids, not over them, and wide enough for its whole text.
        EXPECT_FALSE(Globale(l).intersects(grille));
        EXPECT_GE(l->width(), l->sizeHint().width());
    }
    // The captions name the roller of each largest force.
    EXPECT_TRUE(f->Label(93)->text().endsWith(QStringLiteral(" G1")) || f->Label(93)->text().endsWith(QStringLiteral(" G2")));
    // The grids keep every column clear of their scroll bars.
    for (::Grille* g : {f->Grille1, f->Grille3}) {
        int largeur = 0;
        for (int c = 0; c < g->Cols(); ++c)
            largeur += g->columnWidth(c);
        EXPECT_LE(largeur, g->viewport()->width()) << g->objectName().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Langues, Disposition,
                         ::testing::Values(QString(), QStringLiteral("Français"), QStringLiteral("English"),
                                           QStringLiteral("Español")));

} // namespace
