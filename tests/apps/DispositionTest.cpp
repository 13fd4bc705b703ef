// Windows laid out in the program's own main window, at its size on opening: every value
// and its caption shown whole, nothing drawn over another.
#include "EtudesTapees.h"
#include "ProgrammesLances.h"

#include "camdesign/CamesConjuguees.h"
#include "camdesign/calc/EtudeCame.h"
#include "frame/MdiCamA.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/Evenements.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

class Disposition : public TornavelLance<::testing::Test> {};

QRect Globale(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

TEST_F(Disposition, LesResultatsDesCamesConjugueesTiennentSansSeCouvrir)
{
    MontreActive(FenetrePrincipale());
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
}

} // namespace
