// Program-wide state shared by every window and calculation module.
// One object, `Etat`, that a test can put back to its start values with ReinitialiseEtat().
#pragma once

#include "laws/TypesLois.h"
#include "state/Indirect.h"
#include "platform/Textes.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class Base;
class Recordset;
struct CameEnCalcul;
class DocumentCame;
struct DonneesIndexeurs;

struct EtatProgramme {
    EtatProgramme();
    ~EtatProgramme();
    EtatProgramme(const EtatProgramme&);
    EtatProgramme& operator=(const EtatProgramme&);

    // Database handles (owned by the start-up; tables read through recordsets kept open).
    Base* BaseDonnees = nullptr;
    Recordset* RecordsetIdiomas = nullptr;
    Recordset* RecordsetLois = nullptr;
    Recordset* RecordsetMecanismesGlobique = nullptr;
    Recordset* RecordsetMecanismesCylindriques = nullptr;
    Recordset* RecordsetGalets = nullptr;
    Recordset* RecordsetLoisIndexeur = nullptr;
    Recordset* RecordsetGaletsParalleles = nullptr; // "Table Galets Arbres Paralleles"

    // Folders.
    QString CheminAppli; // program folder with a trailing separator

    // Language.
    QString LangueTravail;
    QStringList Textes; // element n = text number n of the working language
    int NbTextes = 0;

    // Study identity. Whether a study is computed or saved is no flag: the cam study's
    // document (Document) and the other windows compare the values they keep; each window
    // tells its work (SuitTravail, asked by File > Print and File > Save about the window in
    // front; the cam study's windows tell the study's).
    QString NomFichier;
    QString NomLoiChoisie;
    bool SauvePoints = false, SauveScripts = false;
    bool AnimationEnCours = false;

    // The motion laws of the database (table "Lois"), loaded once and read by every
    // calculation that evaluates a law; a new load replaces the whole value. Never null.
    std::shared_ptr<const CatalogueLois> Lois = std::make_shared<const CatalogueLois>();

    // The open cam study: its inputs and its results (camdesign/calc/EtudeCame.h), and the
    // segment being entered. The law windows keep their laws to themselves.
    Indirect<CameEnCalcul> Came;
    int SegmentCourant = 0;
    // The open cam study as a document (state/DocumentCame.h): what was computed and saved
    // of it, and its file.
    Indirect<DocumentCame> Document;

    // The globoidal oscillator's laws (rows 1 and 2), and the law point file last read (its
    // name; its points are the study's PointsLoiFichier).
    std::vector<DefinitionLoi> LoiEdition;
    QString NomFichierLoi;

    // The indexers' mechanisms and roller (indexers/calc/DonneesIndexeurs.h).
    Indirect<DonneesIndexeurs> Indexeurs;
    int TypeObjet = 0; // the inertia calculator's solid, by its code

    // Fields judged as they are left (state/ControlesChamps.h): the refusals being said, and
    // whether a field's leaving is being judged (the focus a refusal moves judges no other).
    int RefusSortieEnCours = 0;
    bool SortieEnJugement = false;

    // Printing counters.
    int LigneImpression = 0;
    int PageImpression = 0;
    int NbPagesImpression = 0;
    int TableauImpression = 0;
};

inline EtatProgramme Etat;

// Back to the process-start values; the database handles are kept by the caller.
void ReinitialiseEtat();

// The state lets go of a database being closed: its handle and the tables read from it.
void OublieBase(const Base* base);

