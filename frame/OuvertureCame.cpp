#include "OuvertureCame.h"

#include "Divers.h"
#include "OuvertureCameLecture.h"
#include "camdesign/calc/Calcul.h"
#include "camdesign/calc/EtudeCame.h"
#include "camdesign/calc/FichierLoi.h"
#include "camdesign/calc/Geometrie.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "platform/EcritureFichier.h"
#include "state/DocumentCame.h"
#include "state/Etat.h"
#include "state/ListesLois.h"
#include "state/Services.h"
#include "study/CalculEtat.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <span>

namespace {

// "The law point file saved with this study cannot be read:"
constexpr int TexteLoiJointe = 1060;
// "The law point file beside this study is not the one it was saved with:"
constexpr int TexteLoiEtrangere = 1342;
// "This study file has changed since it was saved with the law point file beside it:"
constexpr int TexteEtudeChangee = 1343;
// "Compute the study with this law?"
constexpr int TexteCalculerAvecLoi = 1344;
// "The record of the law saved with this study cannot be checked:"
constexpr int TexteEmpreinteIllisible = 1345;

// Far above any study the windows can enter (999 segments take some 200 kB).
constexpr qint64 TailleMaxiFichier = 1 << 20;

struct TypeOuverture {
    const char* cle;       // key of the "Ouvre" drop-down entry
    TypeCame type;
    int texteType;         // name of the type in the filter
    int texteTitre;        // added to the dialog title
    const char* extension;
};

const TypeOuverture Types[] = {
    {"ProfilPlatAngulaire", TypeCame::Angulaire, 85, 143, "Ang"},
    {"ProfilPlatLineaire", TypeCame::Lineaire, 86, 248, "Lin"},
    {"ProfilCylindrique", TypeCame::Cylindrique, 87, 80, "Cyl"},
    {"ProfilCylindriqueOsc", TypeCame::Oscillation, 527, 532, "Osc"},
    {"ProfilConjugueesOsc", TypeCame::ConjuguesOscillation, 642, 143, "Cjg"},
};

// The dialog filter of one type; the patterns list the usual spellings of the
// extension, since file names are case-sensitive here.
QString Filtre(const TypeOuverture& t)
{
    const QString e = QString::fromLatin1(t.extension);
    return Texte(t.texteType) + QStringLiteral(" (*.%1 *.%2 *.%3)").arg(e, e.toLower(), e.toUpper());
}

QString DossierProfils() { return Etat.CheminAppli + QStringLiteral("Profils"); }

bool Refuse(const QString& chemin, const QString& motif)
{
    MsgBox(chemin + QStringLiteral("\r\n") + motif + QStringLiteral("\r\n") + Texte(509), Icone::Critique);
    return false;
}

// The law beside the study against the record saved with them: a law that is not the one
// the study was saved with is named, and used only if the user says so. A study saved
// before there was a record opens as before.
bool AccepteLoiJointe(const QString& chemin, const QByteArray& etude, const QByteArray& loi)
{
    Libelle raison;
    QString motif;
    switch (VerifieLoiJointe(chemin, etude, loi, raison)) {
    case AccordLoiJointe::SansEmpreinte:
    case AccordLoiJointe::Accord:
        return true;
    case AccordLoiJointe::LoiEtrangere:
        motif = Texte(TexteLoiEtrangere) + QStringLiteral("\r\n") + FichierLoiJoint(chemin);
        break;
    case AccordLoiJointe::EtudeChangee:
        motif = Texte(TexteEtudeChangee) + QStringLiteral("\r\n") + FichierLoiJoint(chemin);
        break;
    case AccordLoiJointe::EmpreinteIllisible:
        motif = Texte(TexteEmpreinteIllisible) + QStringLiteral("\r\n") + EmpreinteLoiJointe(chemin)
                + QStringLiteral("\r\n") + raison.Redige();
        break;
    }
    // Enter computes nothing with a law the study was not saved with.
    return Question(chemin + QStringLiteral("\r\n") + motif + QStringLiteral("\r\n") + Texte(TexteCalculerAvecLoi),
                    Boutons::OuiNon, Reponse::Non, Icone::Exclamation)
           == Reponse::Oui;
}

// The follower radii at the segment ends of an "Angulaire" study, as its data window
// computes them; an end the arm cannot reach refuses the file.
bool PositionsAngulaires(DonneesFichierCame& d)
{
    const double x = d.Valeur(&DonneesEtudeCame::PivotX), y = d.Valeur(&DonneesEtudeCame::PivotY);
    const double l = d.Valeur(&DonneesEtudeCame::LongueurBras), b = d.Valeur(&DonneesEtudeCame::AnglePO1A);
    for (int k = 1; k <= d.NbSegments; ++k) {
        SegmentLoi& s = d.Segments[static_cast<size_t>(k)];
        const std::optional<double> debut = k == 1 ? RayonBrasAtteint(x, y, l, s.AngleDebut, b)
                                                   : d.Segments[static_cast<size_t>(k - 1)].PositionFin;
        const std::optional<double> fin = RayonBrasAtteint(x, y, l, s.AngleFin, b);
        if (!debut || !fin)
            return false;
        s.PositionDebut = *debut;
        s.PositionFin = *fin;
    }
    return true;
}

// The laws a file's segments may name: rows 1 to NbLois of the catalogue (row 0
// is the engine's working row).
std::span<const DefinitionLoi> LoisNommables(const std::vector<DefinitionLoi>& table, int nbLois)
{
    if (table.empty() || nbLois < 1)
        return {};
    const size_t n = std::min(static_cast<size_t>(nbLois), table.size() - 1);
    return std::span<const DefinitionLoi>(table).subspan(1, n);
}

bool Lit(const QString& chemin, const QString& type, std::span<const DefinitionLoi> lois, DonneesFichierCame& d)
{
    QByteArray contenu;
    if (const QString refus = LitFichierBorne(chemin, TailleMaxiFichier, Texte(695), contenu); !refus.isEmpty())
        return Refuse(chemin, refus);
    // A "Fichier" law is the one saved beside the study, read below.
    LectureFichierCame lu = LitFichierCame(contenu, type, lois, true);
    if (!lu.Donnees)
        return Refuse(chemin, lu.Refus.Redige());
    d = std::move(*lu.Donnees);
    // A "Fichier" law is the one saved with the study, never a law another study read.
    if (UtiliseLoiFichier(d.Segments, d.NbSegments)) {
        d.FichierLoi = FichierLoiJoint(chemin);
        QByteArray loi;
        DefinitionLoi coefficients; // the points carry the law; its coefficients are not kept
        if (const std::optional<Avis> refus = ChargeFichierLoi(d.FichierLoi, d.PointsLoiFichier, coefficients, &loi)) {
            return Refuse(chemin, Texte(103) + QStringLiteral(" ' ") + NomLoiAffiche(CleLoiFichier)
                                      + QStringLiteral(" ' : ") + Texte(TexteLoiJointe)
                                      + QStringLiteral("\r\n") + refus->Texte());
        }
        if (!AccepteLoiJointe(chemin, contenu, loi))
            return false;
    }
    if (d.Type == TypeCame::Angulaire && !PositionsAngulaires(d)) {
        return Refuse(chemin, Texte(75));
    }
    return true;
}

// The file's values over a study: the header values, the segments, the step, the type and
// the law point file saved beside it.
void Applique(const DonneesFichierCame& d, DonneesEtudeCame& e)
{
    for (const auto& [champ, valeur] : d.Valeurs)
        e.*champ = valeur;
    e.NbSegments = d.NbSegments;
    e.Segments = d.Segments;
    if (d.Type == TypeCame::ConjuguesOscillation) {
        e.SegmentsConjugues = d.Segments;
        for (SegmentLoi& s : e.SegmentsConjugues)
            s.Temps = 0; // the guide law keeps no time of its own
    }
    e.PointsParDegre = d.PointsParDegre;
    e.Type = d.Type;
    if (!d.FichierLoi.isEmpty())
        e.PointsLoiFichier = d.PointsLoiFichier;
}

// The law point file read with the study becomes the one in memory.
void AppliqueLoi(const DonneesFichierCame& d)
{
    if (d.FichierLoi.isEmpty())
        return;
    Etat.NomFichierLoi = d.FichierLoi;
}

// The study a file gives, as a calculation takes it: the open study's inputs
// with the file's values over them, nothing of the program changed.
CameEnCalcul EtudeDuFichier(const DonneesFichierCame& d)
{
    CameEnCalcul c = CameDeLEtat();
    Applique(d, c);
    return c;
}

// The calculation's refusal of a file's study: the open study's window stays on screen
// behind it, so the refusal names the file it is about and says nothing was opened, as a
// file that does not read is refused. What the calculation told before its refusal (the
// undercut list, a small radius) only informs and is shown as it was told.
std::vector<Avis> RefusDuFichier(std::vector<Avis> avis, const QString& chemin)
{
    FinitRefus(avis, chemin);
    return avis;
}

// Runs a calculation of the file's study; what it told before an error is shown before
// the error, which refuses the file. False then.
template <class Calcul>
bool SansErreur(const Calcul& calcul, const QString& chemin)
{
    ReleveAvis avis;
    try {
        calcul();
    } catch (const ErreurExecution& e) {
        MontreAvis(avis.Prend());
        return Refuse(chemin, e.Message());
    } catch (const std::exception& e) {
        MontreAvis(avis.Prend());
        return Refuse(chemin, QString::fromLocal8Bit(e.what()));
    }
    return true;
}

// Computes the study as the results window computes it. What the calculation told is shown,
// then an error that stopped it; false when it refused or stopped.
bool Calcule(CameEnCalcul& c, const QString& chemin)
{
    IssueCame issue;
    if (!SansErreur([&] { issue = CalculeEnPlace(c, *Etat.Lois); }, chemin))
        return false;
    if (!issue.Reussi) {
        MontreAvis(RefusDuFichier(std::move(issue.Messages), chemin));
        return false;
    }
    MontreAvis(issue.Messages);
    return true;
}

// The conjugate pair of a file computed apart, as its window will compute it: a refusal
// is shown and false returned; what a pair that computes has to tell, its window tells.
bool PaireCalculable(const DonneesFichierCame& d, const QString& chemin)
{
    CameEnCalcul c = EtudeDuFichier(d);
    CalculConjugue issue;
    if (!SansErreur([&] { issue = CalculeConjugueeEnPlace(c, *Etat.Lois); }, chemin))
        return false;
    if (!issue.Reussi) {
        MontreAvis(RefusDuFichier(std::move(issue.Messages), chemin));
        return false;
    }
    return true;
}

bool OuvreCameDeType(const QString& chemin, const QString& type)
{
    DonneesFichierCame d;
    if (!Lit(chemin, type, LoisNommables(Etat.Lois->TableLois, Etat.Lois->NbLois), d))
        return false;
    // Asked before the file's study is computed: Yes saves the open study.
    if (d.Type == TypeCame::ConjuguesOscillation && !Services.AfficheCamesConjuguees) {
        AppelleService(Services.AfficheCamesConjuguees);
        return false;
    }
    if (!AccepteFermetureEtude())
        return false;
    if (d.Type == TypeCame::ConjuguesOscillation) {
        // The pair is computed on its own first: one that does not compute (arms that
        // cross, a roller that jams or cannot follow its cam) leaves the open study, its
        // windows and its document as they are, as for a single cam.
        if (!PaireCalculable(d, chemin))
            return false;
        // The earlier study was let go above: nothing more to ask.
        FermeFenetresAdmises();
        // The conjugate-cam window takes the study from the state and computes it.
        Applique(d, *Etat.Came);
        AppliqueLoi(d);
        Etat.NomFichier = QFileInfo(chemin).fileName();
        Services.AfficheCamesConjuguees();
        // The window computed the pair just as it was saved: nothing new to save, as for a
        // single cam read from its file.
        if (Etat.Document->Calculee())
            Etat.Document->NoteOuverture(chemin);
        return true;
    }

    // The file's study is computed on its own: one that does not compute (a radius of 0,
    // arms that cross, grooves that meet) leaves the open study, its windows and its
    // document as they are.
    CameEnCalcul c = EtudeDuFichier(d);
    if (!Calcule(c, chemin))
        return false;
    // The earlier study was let go above: nothing more to ask.
    FermeFenetresAdmises();
    RendALEtat(std::move(c));
    AppliqueLoi(d);
    Etat.NomFichier = QFileInfo(chemin).fileName();
    if (Services.AfficheResultat)
        Services.AfficheResultat();
    if (Services.TitreResultat)
        Services.TitreResultat(Texte(118) + ' ' + Etat.NomFichier);
    Etat.Document->NoteOuverture(chemin);
    return true;
}

bool OuvreProfil(const TypeOuverture& t)
{
    const QString chemin =
        DialogueOuvrir(Texte(125) + ' ' + Texte(t.texteTitre), DossierProfils(), Filtre(t));
    if (chemin.isEmpty())
        return false;
    return OuvreCame(chemin);
}

} // namespace

bool OuvreCame(const QString& chemin)
{
    const QString type = TypeCameParExtension(chemin);
    if (type.isEmpty())
        return Refuse(chemin, Texte(696));
    return OuvreCameDeType(chemin, type);
}

bool OuvreFichierCame()
{
    QStringList filtres;
    for (const TypeOuverture& t : Types)
        filtres << Filtre(t);
    const QString chemin = DialogueOuvrir(Texte(125), DossierProfils(), filtres.join(QStringLiteral(";;")));
    if (chemin.isEmpty())
        return false;
    return OuvreCame(chemin);
}

void EnregistreOuvertureCame()
{
    Services.OuvreFichierCame = [] { OuvreFichierCame(); };
    Services.OuvreProfil = [](const QString& cle) {
        for (const TypeOuverture& t : Types)
            if (cle == QLatin1String(t.cle))
                OuvreProfil(t);
    };
}
