// The cam results the menu's Print takes are those a window shows: once another command has
// closed the study's windows (the study let go), there is none to print.
#include "EtudesTapees.h"
#include "ProgrammesLances.h"

#include "camdesign/DatoCama.h"
#include "camdesign/calc/EtudeCame.h"
#include "frame/Configuration.h"
#include "frame/MdiCamA.h"
#include "frame/Routage.h"
#include "platform/Imprimante.h"
#include "results/Resultat.h"
#include "state/CalculGarde.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/Evenements.h"

#include <QAction>
#include <QApplication>

namespace {

class ResultatsLaissesDeCote : public TornavelLance<::testing::Test> {
protected:
    QAction* Action(const QString& nom) { return FenetrePrincipale()->findChild<QAction*>(nom); }
};

// The study's windows closed by another command (the standard laws, its study let go at the
// question): File > Print has no cam on show to print, and says there is nothing to print.
TEST_F(ResultatsLaissesDeCote, LImpressionRefuseUneCameQuAucuneFenetreNeMontre)
{
    MontreActive(FenetrePrincipale());
    Etat.Came->Type = TypeCame::Angulaire;
    DatoCama* donnees = DatoCama::Instance();
    MontreActive(donnees);
    CalculeDisqueAuClavier(donnees);
    QApplication::processEvents();
    ASSERT_TRUE(Resultat::Instance());
    ImprimanteScriptee::Efface();
    DialoguesScriptes::AjouteSaisie(QStringLiteral("Essai"));
    RouteImpression(OptionsImpression{});
    ASSERT_FALSE(ImprimanteScriptee::Documents().empty()) << "the cam on show does not print";

    DialoguesScriptes::Efface();
    DialoguesScriptes::AjouteReponse(Reponse::Non);
    Action(QStringLiteral("FichierClasiquesLoisStad"))->trigger();
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(Resultat::Instance());

    DialoguesScriptes::Efface();
    ImprimanteScriptee::Efface();
    DialoguesScriptes::AjouteSaisie(QStringLiteral("Essai"));
    RouteImpression(OptionsImpression{});
    EXPECT_TRUE(ImprimanteScriptee::Documents().empty()) << "a cam no window shows was printed";
    QStringList dits;
    for (const auto& m : DialoguesScriptes::Messages())
        dits << m.texte;
    // The study was let go with its windows: there is nothing to print.
    EXPECT_TRUE(dits.contains(Texte(1921))) << dits.join(QLatin1Char('\n')).toStdString();
}

} // namespace
