// The law engine run on the program state's law fields, for the windows and calculations
// that keep their law there.
#include "Lois.h"

#include "camdesign/calc/EtudeCame.h"
#include "platform/Base.h"
#include "platform/Erreurs.h"
#include "state/Etat.h"

#include <utility>

namespace {

// The text looked up, or the built-in wording when that text is empty, so every thrown error
// carries words.
QString Message(const QString& texte, const char* secours)
{
    return texte.isEmpty() ? QString::fromUtf8(secours) : texte;
}

// The state's law engine: that of its study.
MoteurLois& Moteur() { return *Etat.Came; }

} // namespace

// Reads the "Lois" table into the state's study and keeps its recordset open in the state; throws
// when no database is open.
void ChargeLois()
{
    if (!Etat.BaseDonnees)
        throw ErreurExecution(Message(Texte(721), "The database is not open: the motion laws cannot be read."));
    Recordset* rs = Etat.BaseDonnees->OuvreTable(QStringLiteral("Lois"));
    Etat.RecordsetLois = rs;
    std::vector<DefinitionLoi> table = LitTableLois(rs);
    // Row 0 is the empty row that special and rise-and-return laws are built on, so it is not
    // counted: 5 rows give NbLois 4.
    Etat.Came->NbLois = static_cast<int>(table.size()) - 1;
    Etat.Came->TableLois = std::move(table);
}

bool CalculeSegment(int iSeg, bool evalue)
{
    // Checks the index before copying the segment and throws on one out of range.
    if (iSeg < 0 || iSeg >= static_cast<int>(Etat.Came->Segments.size()))
        throw ErreurExecution(Message(Texte(724), "Law segment %1 does not exist.").arg(iSeg));
    const SegmentLoi segment = Etat.Came->Segments[static_cast<size_t>(iSeg)];
    return CalculeSegment(Moteur(), segment, evalue);
}

void PrepareLoi(int ligne)
{
    PrepareLoi(Moteur(), ligne);
}

PointCinematique CalculePointDissymetrique(double x)
{
    return CalculePointDissymetrique(Moteur(), x);
}

PointCinematique CalculePointLoi(double x)
{
    return CalculePointLoi(Moteur(), x);
}

PointCinematique CalculeZone3(double x)
{
    return CalculeZone3(Moteur(), x);
}

PointCinematique CalculeZone4(double x)
{
    return CalculeZone4(Moteur(), x);
}

void CalculeLoiEdition()
{
    // Throws only when there are points to compute; below one point the empty law reaches the
    // engine, which refuses that count before reading the law.
    if (Etat.Came->NbPoints >= 1 && Etat.LoiEdition.empty())
        throw ErreurExecution(Message(Texte(727), "No law is being edited."));
    CalculeLoiEdition(Etat.LoiEdition.empty() ? DefinitionLoi{} : Etat.LoiEdition[0], Etat.Came->NbPoints,
                      Etat.Came->PointsNormalises);
}
