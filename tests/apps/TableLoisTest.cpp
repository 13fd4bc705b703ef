// A law table whose values are numbers but no law is refused when the database opens, by
// both programs, naming the law, its record and the column out of its physical range; a
// table at the edges of those ranges opens.
#include "frame/Demarrage.h"
#include "generators/frame/DemarrageGene.h"
#include "platform/Base.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "study/LoisEtat.h"
#include "support/Support.h"

#include <QCoreApplication>
#include <QEvent>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

// The physical ranges, worked out here: a rise of 1 over a span of 1 from rest to rest
// cannot peak below its mean speed (Cv >= 1) nor below the constant acceleration and
// deceleration of its two halves, 4 (Ca >= 4); a zone's width is a share of the span, and
// the four shares of a rise make the whole; C splits the span, strictly inside it.
struct Cas {
    const char* nom;
    const char* sql;
    const char* attendu; // empty: the table opens
};

const Cas cas[] = {
    {"negative Ca", "UPDATE \"Lois\" SET \"Ca\" = -6.28 WHERE \"NomLoi\" = 'CYC'", "\"Ca\" of the law \"CYC\" (record 1)"},
    {"Ca just below 4", "UPDATE \"Lois\" SET \"Ca\" = 3.999 WHERE \"NomLoi\" = 'MT'", "\"Ca\" of the law \"MT\" (record 3)"},
    {"Ca of 4", "UPDATE \"Lois\" SET \"Ca\" = 4 WHERE \"NomLoi\" = 'MT'", ""},
    {"Ca = 1e308", "UPDATE \"Lois\" SET \"Ca\" = 1e308 WHERE \"NomLoi\" = 'MS'", "\"Ca\" of the law \"MS\" (record 5)"},
    {"negative Cv", "UPDATE \"Lois\" SET \"Cv\" = -2 WHERE \"NomLoi\" = 'CYC'", "\"Cv\" of the law \"CYC\""},
    {"Cv just below 1", "UPDATE \"Lois\" SET \"Cv\" = 0.999 WHERE \"NomLoi\" = 'SHM'", "\"Cv\" of the law \"SHM\""},
    {"Cv of 1", "UPDATE \"Lois\" SET \"Cv\" = 1 WHERE \"NomLoi\" = 'SHM'", ""},
    {"CoefS = 0", "UPDATE \"Lois\" SET \"CoefS\" = 0 WHERE \"NomLoi\" = 'MSC20'", "\"CoefS\" of the law \"MSC20\""},
    {"CoefS = 1", "UPDATE \"Lois\" SET \"CoefS\" = 1 WHERE \"NomLoi\" = 'MSC20'", "\"CoefS\" of the law \"MSC20\""},
    {"CoefS just above 0", "UPDATE \"Lois\" SET \"CoefS\" = 0.001 WHERE \"NomLoi\" = 'MSC20'", ""},
    {"negative width", "UPDATE \"Lois\" SET \"CoefA\" = -0.25, \"CoefC\" = 1.25 WHERE \"NomLoi\" = 'MS'",
     "\"CoefA\" of the law \"MS\""},
    {"widths not adding up to 1", "UPDATE \"Lois\" SET \"CoefD\" = 0.1 WHERE \"NomLoi\" = 'MT'",
     "widths CoefA to CoefD of the law \"MT\" (record 3) add up to 1.1"},
    {"widths moved, adding up to 1", "UPDATE \"Lois\" SET \"CoefA\" = 0.3, \"CoefC\" = 0.7 WHERE \"NomLoi\" = 'MS'", ""},
};

// The paths into the law table: the reader both programs load it with, and each
// program's start.
struct Chemin {
    const char* nom;
    // True when the table opened; otherwise the message said.
    std::function<bool(const QString& dossier, QString& message)> ouvre;
};

const Chemin chemins[] = {
    {"the law table's reader",
     [](const QString& dossier, QString& message) {
         const auto base = Base::Ouvre(dossier + QStringLiteral("BaseDatos.Mdb"));
         Recordset* rs = base->OuvreTable(QStringLiteral("Lois"));
         try {
             const std::vector<DefinitionLoi> table = LitTableLois(rs);
             base->FermeTable(rs);
             return table.size() == 18;
         } catch (const ErreurExecution& e) {
             message = e.Message();
             base->FermeTable(rs);
             return false;
         }
     }},
    {"Tornavel's start",
     [](const QString& dossier, QString& message) {
         Services = ServicesProgramme{};
         DialoguesScriptes::Efface();
         const bool ouvert = Demarrage(dossier);
         if (!DialoguesScriptes::Messages().empty())
             message = DialoguesScriptes::Messages().front().texte;
         ArreteProgramme();
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         Services = ServicesProgramme{};
         return ouvert;
     }},
    {"Zezarododod's start",
     [](const QString& dossier, QString& message) {
         Services = ServicesProgramme{};
         DialoguesScriptes::Efface();
         const bool ouvert = Zezarododod::Demarrage(dossier);
         if (!DialoguesScriptes::Messages().empty())
             message = DialoguesScriptes::Messages().front().texte;
         Zezarododod::ArreteProgramme();
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         Services = ServicesProgramme{};
         return ouvert;
     }},
};

TEST(TableLois, UneLigneHorsDeSaPlagePhysiqueEstRefuseeAOuvertureParChaqueChemin)
{
    for (const Chemin& chemin : chemins) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(chemin.nom) + ": " + c.nom);
            auto dossier = std::make_unique<DossierProgramme>();
            Base::Ouvre(dossier->Fichier(QStringLiteral("BaseDatos.Mdb")))->Execute(QString::fromUtf8(c.sql));
            QString message;
            const bool ouvert = chemin.ouvre(dossier->Chemin(), message);
            if (!*c.attendu) {
                EXPECT_TRUE(ouvert) << message.toStdString();
                EXPECT_TRUE(message.isEmpty()) << message.toStdString();
            } else {
                EXPECT_FALSE(ouvert);
                EXPECT_TRUE(message.contains(QString::fromUtf8(c.attendu))) << message.toStdString();
            }
            dossier.reset();
            DialoguesScriptes::Efface();
        }
    }
}

} // namespace
