#include "Galets.h"

#include "indexers/calc/DonneesIndexeurs.h"
#include "platform/Base.h"
#include "platform/Dialogues.h"
#include "platform/Erreurs.h"
#include "platform/Nombres.h"
#include "state/ControlesChamps.h"
#include "state/Etat.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVariant>
#include <cmath>

namespace {

const QString TableGalets = QStringLiteral("Table Galets");
// "%1: the values typed will be replaced by those of the catalogue. Replace them?"
constexpr int TexteRemplacerSaisie = 1880;
const char* const ProprieteRemplissage = "remplissageCatalogue";
const char* const ProprieteModeleRempli = "modeleCatalogue";
// "edited from %1"
constexpr int TexteModifieDe = 2080;

Recordset* Galets()
{
    return Etat.RecordsetGalets;
}

// A measure as the field shows it; a row left empty shows an empty field to type.
QString TexteMesure(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    return NombreChamp(v.toDouble(), QStringLiteral("#.#########"));
}

} // namespace

void PasseAuChamp(QWidget* champ)
{
    if (!champ)
        return;
    if (champ->isVisible())
        RendFocusAuChamp(champ);
    else
        champ->setFocus(Qt::OtherFocusReason);
}

void OuvreTableGalets()
{
    if (!Etat.BaseDonnees)
        throw ErreurExecution(QStringLiteral("The database is not open."));
    Etat.RecordsetGalets = Etat.BaseDonnees->OuvreTable(TableGalets);
}

QStringList ReferencesGalets()
{
    QStringList references;
    Recordset* r = Galets();
    if (!r)
        return references;
    for (r->MoveFirst(); !r->Eof(); r->MoveNext())
        references << r->Champ(QStringLiteral("ReferenceGalet")).toString();
    return references;
}

std::optional<FicheGalet> TrouveGalet(const QString& reference)
{
    Recordset* r = Galets();
    if (!r)
        return std::nullopt;
    for (r->MoveFirst(); !r->Eof(); r->MoveNext()) {
        if (r->Champ(QStringLiteral("ReferenceGalet")).toString() != reference)
            continue;
        FicheGalet f;
        f.DiametreGalet = TexteMesure(r->ChampNombre(QStringLiteral("DiametreGalet"), reference));
        f.HauteurGalet = TexteMesure(r->ChampNombre(QStringLiteral("HauteurGalet"), reference));
        f.CapaciteB10 = TexteMesure(r->ChampNombre(QStringLiteral("CapaciteB10"), reference));
        f.CapaciteLimite = TexteMesure(r->ChampNombre(QStringLiteral("CapaciteLimite"), reference));
        const QVariant code = r->ChampNombre(QStringLiteral("codemi"), reference);
        // A code of the calculations (1 to 14); one no int holds is no roller's: none.
        const double c = code.isNull() ? 0 : code.toDouble();
        f.codemi = std::fabs(c) <= 1e9 ? static_cast<int>(std::nearbyint(c)) : 0;
        return f;
    }
    return std::nullopt;
}

bool NomAuCatalogue(Recordset* r, const QString& colonne, const QString& nom)
{
    if (!r || r->RecordCount() == 0)
        return false;
    r->SetIndex(colonne);
    r->Seek(QStringLiteral("="), nom);
    return !r->NoMatch();
}

bool GaletExiste(const QString& reference) { return NomAuCatalogue(Galets(), QStringLiteral("ReferenceGalet"), reference); }

void AjouteGaletTable(const QString& reference, double diametre, double hauteur, double capaciteB10,
                      double capaciteLimite)
{
    Recordset* r = Galets();
    if (!r)
        throw ErreurExecution(QStringLiteral("The roller table is not open."));
    r->AddNew();
    r->SetChamp(QStringLiteral("ReferenceGalet"), reference);
    r->SetChamp(QStringLiteral("DiametreGalet"), diametre);
    r->SetChamp(QStringLiteral("HauteurGalet"), hauteur);
    r->SetChamp(QStringLiteral("CapaciteB10"), capaciteB10);
    r->SetChamp(QStringLiteral("CapaciteLimite"), capaciteLimite);
    r->SetChamp(QStringLiteral("codemi"), 0);
    r->UpdateCatalogue(reference);
}

void RemplitListeGalets(QComboBox* deroule)
{
    if (!deroule)
        return;
    const QString saisi = deroule->currentText();
    deroule->clear();
    deroule->addItems(ReferencesGalets());
    deroule->setCurrentIndex(-1);
    deroule->setEditText(saisi);
}

bool RemplacementAdmis(QComboBox* liste, const std::vector<QLineEdit*>& champs, const QStringList& valeurs,
                       const QString& nom)
{
    const QStringList remplis = liste ? liste->property(ProprieteRemplissage).toStringList() : QStringList();
    bool tape = false;
    for (size_t i = 0; i < champs.size(); ++i) {
        const QString texte = champs[i]->text().trimmed();
        const qsizetype k = static_cast<qsizetype>(i);
        if (texte.isEmpty() || (k < valeurs.size() && texte == valeurs[k].trimmed())
            || (k < remplis.size() && texte == remplis[k].trimmed()))
            continue;
        tape = true;
    }
    if (!tape)
        return true;
    // Either answer lets the user go on: a click that left the name still does what it aimed at.
    ClicRetenu clic;
    const bool remplace = Question(Texte(TexteRemplacerSaisie).arg(nom), Boutons::OuiNon, Reponse::Non) == Reponse::Oui;
    clic.Rend();
    // Kept figures keep their name: a catalogue name never stands over figures not its own.
    if (!remplace && liste && liste->isEditable())
        liste->setEditText(ModeleRempli(liste));
    return remplace;
}

void NoteRemplissage(QComboBox* liste, const std::vector<QLineEdit*>& champs)
{
    if (!liste)
        return;
    QStringList textes;
    for (const QLineEdit* c : champs)
        textes << c->text();
    liste->setProperty(ProprieteRemplissage, textes);
    liste->setProperty(ProprieteModeleRempli, liste->currentText());
}

QString ModeleRempli(const QComboBox* liste)
{
    return liste ? liste->property(ProprieteModeleRempli).toString() : QString();
}

bool ChampsCommeRemplis(const QComboBox* liste, const std::vector<QLineEdit*>& champs)
{
    if (ModeleRempli(liste).isEmpty())
        return false;
    const QStringList remplis = liste->property(ProprieteRemplissage).toStringList();
    for (size_t i = 0; i < champs.size(); ++i) {
        const qsizetype k = static_cast<qsizetype>(i);
        // Compared as numbers: "165" and "165.0" are the same figure.
        if (k >= remplis.size() || Val(champs[i]->text()) != Val(remplis[k]))
            return false;
    }
    return true;
}

QString NomEtude(const QComboBox* liste, const std::vector<QLineEdit*>& champs)
{
    if (!liste)
        return QString();
    const QString nom = liste->currentText(), modele = ModeleRempli(liste);
    if (modele.isEmpty() || nom != modele)
        return nom;
    return ChampsCommeRemplis(liste, champs) ? modele : Texte(TexteModifieDe).arg(modele);
}

void SuitListe(const QComboBox* liste, QWidget* suivant)
{
    // The list left with the mouse: the click goes where the user put it.
    if (liste && (liste->hasFocus() || QGuiApplication::mouseButtons() == Qt::NoButton))
        PasseAuChamp(suivant);
}

namespace {
// "A name takes one line: remove the line break."
constexpr int TexteNomSurUneLigne = 2212;
} // namespace

bool RefuseNomSurPlusieursLignes(QComboBox* liste, bool aLaSortie)
{
    if (!liste)
        return false;
    const QString nom = liste->currentText();
    static const QRegularExpression sauts(QStringLiteral("[\\n\\r\\v\\f\\x{0085}\\x{2028}\\x{2029}]"));
    if (!nom.contains(sauts))
        return false;
    // Said once as the list is left, by the one mechanism of every field (left again, or Enter
    // again, unchanged: it goes); the save says it every time.
    if (aLaSortie)
        RefusSortie(liste, Texte(TexteNomSurUneLigne));
    else
        RefuseCommeALaSortie(liste, Texte(TexteNomSurUneLigne));
    return true;
}

bool ChercheGalet(const ControlesGalet& c)
{
    // A name of several lines is no catalogue name: refused, the figures typed kept.
    if (RefuseNomSurPlusieursLignes(c.Deroule, true))
        return false;
    Recordset* r = Galets();
    if (!r || r->RecordCount() == 0) {
        SuitListe(c.Deroule, c.Diametre);
        return false;
    }
    const std::vector<QLineEdit*> champs{c.Diametre, c.Hauteur, c.CapaciteB10, c.CapaciteLimite};
    const QString reference = c.Deroule->currentText();
    const auto f = TrouveGalet(reference);
    if (!f) {
        // A roller the catalogue does not hold: typed by hand, kept as typed.
        Etat.Indexeurs->GaletChoisi.codemi = 0;
        SuitListe(c.Deroule, c.Diametre);
        return false;
    }
    if (!RemplacementAdmis(c.Deroule, champs,
                           {f->DiametreGalet, f->HauteurGalet, f->CapaciteB10, f->CapaciteLimite}, reference)) {
        // Measures of the user's own under a catalogue name: no catalogue code goes with them.
        Etat.Indexeurs->GaletChoisi.codemi = 0;
        SuitListe(c.Deroule, c.Diametre);
        return false;
    }
    c.Diametre->setText(f->DiametreGalet);
    c.Hauteur->setText(f->HauteurGalet);
    c.CapaciteB10->setText(f->CapaciteB10);
    c.CapaciteLimite->setText(f->CapaciteLimite);
    NoteRemplissage(c.Deroule, champs);
    Etat.Indexeurs->GaletChoisi.codemi = f->codemi;
    SuitListe(c.Deroule, c.Suivant);
    return true;
}

GardeCatalogue GardeAuCatalogue(const SauvegardeCatalogue& s)
{
    const QString nom = s.Liste->currentText();
    if (nom.isEmpty()) {
        MsgBox(Texte(s.TexteVide), Icone::Information);
        PasseAuChamp(s.Liste);
        return GardeCatalogue::Refuse;
    }
    if (RefuseNomSurPlusieursLignes(s.Liste, false))
        return GardeCatalogue::Refuse;
    if (s.Controle && !s.Controle())
        return GardeCatalogue::Refuse;
    if (s.Existe && s.Existe(nom)) {
        MsgBox(s.MessageDoublon, Icone::Information);
        return GardeCatalogue::DejaAuCatalogue;
    }
    s.Ecrit(nom);
    s.Liste->addItem(nom);
    MsgBox(Texte(s.TexteGarde).arg(nom), Icone::Information);
    return GardeCatalogue::Garde;
}

bool GardeGalet(const ControlesGalet& c, const QString& messageDoublon)
{
    double valeurs[4] = {};
    const auto controle = [&c, &valeurs] {
        struct Mesure {
            QLineEdit* champ;
            int message;
        };
        // A measure no roller can have is refused with its range; a zero keeps its own text.
        if (!ControleChamps({{c.Diametre, GrandeurPhysique::DimensionGalet},
                             {c.Hauteur, GrandeurPhysique::DimensionGalet},
                             {c.CapaciteB10, GrandeurPhysique::Charge},
                             {c.CapaciteLimite, GrandeurPhysique::Charge}}))
            return false;
        const Mesure mesures[] = {{c.Diametre, 542}, {c.Hauteur, 543}, {c.CapaciteB10, 544}, {c.CapaciteLimite, 545}};
        for (int i = 0; i < 4; ++i) {
            valeurs[i] = Val(mesures[i].champ->text());
            if (valeurs[i] == 0) {
                RefuseChamp(mesures[i].champ, Texte(mesures[i].message), Icone::Information);
                return false;
            }
        }
        if (c.RegleCalcul
            && !c.RegleCalcul(Galet{c.Deroule->currentText(), valeurs[0], valeurs[1], valeurs[2], valeurs[3], 0}))
            return false;
        // The limit load a roller bears is never below the load it bears for its rated life.
        if (valeurs[3] < valeurs[2]) {
            RefuseChamp(c.CapaciteLimite, Texte(894).arg(TexteNombre(valeurs[3]), TexteNombre(valeurs[2])),
                        Icone::Information);
            return false;
        }
        return true;
    };
    return GardeAuCatalogue({c.Deroule, 541, controle, GaletExiste, messageDoublon,
                             [&valeurs](const QString& reference) {
                                 AjouteGaletTable(reference, valeurs[0], valeurs[1], valeurs[2], valeurs[3]);
                             },
                             893})
           == GardeCatalogue::Garde;
}

QString MessageGaletExistant()
{
    return Texte(673) + '\n' + Texte(509) + '\n';
}
