// What the tests share: a temporary program folder with a fresh copy of the built
// database, and the state put back to its start values.
#pragma once

#include "platform/Avis.h"

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

class Base;

// A program folder of its own for one test: "BaseDatos.Mdb" copied from the build,
// "Profils" created. The state is reset and CheminAppli points at the folder.
class DossierProgramme {
public:
    explicit DossierProgramme(bool avecBase = true);
    ~DossierProgramme();
    QString Chemin() const;                      // with a trailing '/'
    QString Fichier(const QString& nom) const;   // path of a file in the folder
    // Opens the database for the test and puts it in the state.
    Base* OuvreBase();
    void FermeBase();

private:
    QTemporaryDir dossier;
    std::unique_ptr<Base> base;
};

// Texts 0 to `dernier`, each naming its number as `forme` writes it ("T12"), so a test
// sees which text was placed.
void TextesNumerotes(int dernier = 1500, const QString& forme = QStringLiteral("T%1"));

// Text number `numero` worded as `texte` (the table grown to it if need be), so a test
// reads the values a message places apart.
void DonneTexte(int numero, const QString& texte);

// Path of a file kept with the tests (fixtures): tests/<relatif>.
QString FichierTest(const QString& relatif);
// Whole contents of a file as bytes.
QByteArray LitFichier(const QString& chemin);
void EcritFichier(const QString& chemin, const QByteArray& contenu);

// The text number a calculation's refusal starts with; 0 when it computed.
inline int NumeroRefus(const std::optional<Avis>& refus) { return refus ? refus->Numero() : 0; }
// A calculation's refusal worded in the working language; empty when it computed.
inline QString TexteRefus(const std::optional<Avis>& refus) { return refus ? refus->Texte() : QString(); }
// The input a refusal names, in the calculation's enum of inputs.
template <class E> E ChampRefus(const std::optional<Avis>& refus) { return refus ? refus->Champ<E>() : E{}; }

// Every message the scripted boxes were shown, in order, each followed by a "---" line.
QString TexteDesMessages();
