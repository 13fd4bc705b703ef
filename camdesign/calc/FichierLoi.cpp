#include "FichierLoi.h"

#include "platform/Nombres.h"
#include "platform/EcritureFichier.h"
#include "platform/Plages.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <cmath>

namespace {
// "This file is not text in the expected encoding."
constexpr int TexteLoiPasTexte = 950;
// "This file is far too large to be a law point file (at most %1 bytes)."
constexpr int TexteLoiTropGrosse = 1341;
// "this is not a regular file (a pipe, a device or a folder)"
constexpr int TextePasFichierOrdinaire = 1340;
// "this record is not one the program writes"
constexpr int TexteEmpreinteIllisible = 1346;

// One line as a text reader gives it: from `debut` to the next line feed, which it passes.
QByteArray LigneSuivante(const QByteArray& octets, qsizetype& debut)
{
    const qsizetype fin = octets.indexOf('\n', debut);
    const qsizetype suite = fin < 0 ? octets.size() : fin + 1;
    QByteArray ligne = octets.mid(debut, (fin < 0 ? octets.size() : fin) - debut);
    debut = suite;
    return ligne;
}

QByteArray Condense(const QByteArray& octets)
{
    return QCryptographicHash::hash(octets, QCryptographicHash::Sha256).toHex();
}

const QByteArray EnteteEmpreinte = "Tornavel: loi jointe";
} // namespace

std::optional<Avis> ChargeFichierLoi(const QString& chemin, std::vector<PointCinematique>& lus, DefinitionLoi& loi,
                                     QByteArray* octetsLus)
{
    if (chemin.isEmpty())
        return std::nullopt;
    // The file named first, as every file reader does.
    const auto refuse = [&](const Libelle& raison) {
        return Avis(Libelle(chemin + QStringLiteral("\r\n")) + raison, Icone::Exclamation);
    };
    QByteArray octets;
    const Libelle tropGrosse = Tx(TexteLoiTropGrosse).arg(QString::number(TailleMaxiFichierLoi));
    const Libelle refus = LitFichierBorne(chemin, TailleMaxiFichierLoi, tropGrosse, octets);
    if (!refus.Vide()) {
        // The system's reason says why, under the heading that the law cannot be read.
        const bool systeme = refus != Tx(728) && refus != tropGrosse && refus != Tx(TextePasFichierOrdinaire);
        return refuse(systeme ? Tx(704) + Libelle(QStringLiteral("\r\n")) + refus : refus);
    }

    // As the law windows write it, one byte per character: UTF-16 or UTF-32 (a byte order
    // mark, or nul bytes between the characters) is no such text, whatever row would fail.
    if (octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF") || octets.contains('\0'))
        return refuse(Tx(TexteLoiPasTexte));

    // Everything goes into temporaries first: a failed read leaves the held law as it was.
    std::vector<PointCinematique> points(DerniereLigneFichierLoi + 1);
    double maxiVitesse = 0, maxiAcceleration = 0;
    qsizetype debut = 0;
    for (int i = 0; i <= DerniereLigneFichierLoi; ++i) {
        if (debut >= octets.size())
            return refuse(Tx(705).arg(i).arg(DerniereLigneFichierLoi + 1));
        PointCinematique& point = points[static_cast<size_t>(i)];
        if (const Libelle faute = LitLigneLoi(QString::fromLatin1(LigneSuivante(octets, debut)), i + 1, point);
            !faute.Vide())
            return refuse(faute);
        maxiVitesse = std::max(maxiVitesse, std::fabs(point.Vitesse));
        maxiAcceleration = std::max(maxiAcceleration, std::fabs(point.Acceleration));
    }
    if (const Libelle desaccord = RefusColonnesLoi(points); !desaccord.Vide())
        return refuse(desaccord);

    lus = std::move(points);
    loi = DefinitionLoi{};
    loi.NomLoi = QStringLiteral("Fichier");
    loi.Ca = maxiAcceleration;
    loi.Cv = maxiVitesse;
    if (octetsLus)
        *octetsLus = std::move(octets);
    return std::nullopt;
}

QString EmpreinteLoiJointe(const QString& cheminEtude) { return FichierLoiJoint(cheminEtude) + QStringLiteral(".Empreinte"); }

QByteArray ContenuEmpreinteLoiJointe(const QByteArray& etude, const QByteArray& loi)
{
    return EnteteEmpreinte + "\r\nEtude " + Condense(etude) + "\r\nLoi " + Condense(loi) + "\r\n";
}

AccordLoiJointe VerifieLoiJointe(const QString& cheminEtude, const QByteArray& etude, const QByteArray& loi,
                                 Libelle& raison)
{
    raison = Libelle();
    const QString chemin = EmpreinteLoiJointe(cheminEtude);
    QFileInfo info(chemin);
    if (!info.exists() && !info.isSymLink())
        return AccordLoiJointe::SansEmpreinte;
    // A record is a few lines: anything much larger is none.
    QByteArray octets;
    raison = LitFichierBorne(chemin, 4096, Tx(TexteEmpreinteIllisible), octets);
    if (!raison.Vide())
        return AccordLoiJointe::EmpreinteIllisible;
    QList<QByteArray> lignes = octets.split('\n');
    for (QByteArray& l : lignes)
        l = l.trimmed();
    if (lignes.size() < 3 || lignes[0] != EnteteEmpreinte || !lignes[1].startsWith("Etude ")
        || !lignes[2].startsWith("Loi ")) {
        raison = Tx(TexteEmpreinteIllisible);
        return AccordLoiJointe::EmpreinteIllisible;
    }
    if (lignes[2].mid(4) != Condense(loi))
        return AccordLoiJointe::LoiEtrangere;
    if (lignes[1].mid(6) != Condense(etude))
        return AccordLoiJointe::EtudeChangee;
    return AccordLoiJointe::Accord;
}

std::vector<SegmentLoi> SegmentsFichierLoi(const SegmentLoi& segment)
{
    std::vector<SegmentLoi> segments(2);
    segments[1] = segment;
    segments[1].Duree = 360;
    segments[1].NomLoi = QStringLiteral("Fichier");
    return segments;
}

SegmentLoi SegmentParcouru(const SegmentLoi& segment, const std::vector<PointCinematique>& fichier)
{
    SegmentLoi s = segment;
    if (s.NomLoi != QLatin1String("Fichier") || fichier.size() != static_cast<size_t>(DerniereLigneFichierLoi) + 1)
        return s;
    // A file that ends within the digits it was written with of the start or of the
    // stroke's end ends there.
    std::vector<double> positions(fichier.size());
    for (size_t r = 0; r < fichier.size(); ++r)
        positions[r] = fichier[r].Position;
    const double ecart = EcartEcritLoiFichier(positions);
    double fin = fichier[DerniereLigneFichierLoi].Position;
    for (double exacte : {0.0, 1.0})
        if (std::fabs(fin - exacte) <= ecart)
            fin = exacte;
    s.AngleFin = s.AngleDebut + fin * (s.AngleFin - s.AngleDebut);
    s.PositionFin = s.PositionDebut + fin * (s.PositionFin - s.PositionDebut);
    return s;
}

double EchelleFichierLoi(const std::vector<PointCinematique>& fichier)
{
    const int fin = FinMouvementFichierLoi(fichier);
    return fin > 0 ? static_cast<double>(DerniereLigneFichierLoi) / fin : 1.0;
}

bool PointsSegmentFichier(const std::vector<PointCinematique>& fichier, double duree,
                          std::vector<PointCinematique>& normalises)
{
    if (fichier.size() != static_cast<size_t>(DerniereLigneFichierLoi) + 1)
        return false;
    // The rows the span holds, each at its own place i / duree of the file: a span of a
    // fractional number of points is never spread over a rounded count.
    const int n = CInt(std::floor(duree));
    normalises.assign(static_cast<size_t>(n) + 1, PointCinematique{});
    if (n <= 0)
        return true;
    const double e = EchelleFichierLoi(fichier);
    for (int i = 0; i <= n; ++i) {
        const double ligne = static_cast<double>(i) * DerniereLigneFichierLoi / duree;
        const int bas = std::min(static_cast<int>(ligne), DerniereLigneFichierLoi);
        const int haut = std::min(bas + 1, DerniereLigneFichierLoi);
        const double f = ligne - bas;
        const PointCinematique& a = fichier[static_cast<size_t>(bas)];
        const PointCinematique& b = fichier[static_cast<size_t>(haut)];
        PointCinematique& p = normalises[static_cast<size_t>(i)];
        if (f == 0) {
            p = a;
        } else {
            p.Position = a.Position + f * (b.Position - a.Position);
            p.Vitesse = a.Vitesse + f * (b.Vitesse - a.Vitesse);
            p.Acceleration = a.Acceleration + f * (b.Acceleration - a.Acceleration);
        }
        p.Vitesse *= e;
        p.Acceleration *= e * e;
    }
    return true;
}

double ZoneEtroiteFichierLoi(const std::vector<PointCinematique>& fichier)
{
    if (fichier.size() != static_cast<size_t>(DerniereLigneFichierLoi) + 1)
        return 0;
    double maxi = 0;
    for (const PointCinematique& p : fichier)
        maxi = std::max(maxi, std::fabs(p.Acceleration));
    if (!(maxi > 0) || !std::isfinite(maxi))
        return 0;
    // Round-off about zero changes no sign.
    const auto signe = [seuil = maxi * 1e-9](double a) { return a > seuil ? 1 : a < -seuil ? -1 : 0; };
    // Where the rows read between rows j and j + 1 leave (or reach) zero.
    const auto zero = [&](int j) {
        const double a = fichier[static_cast<size_t>(j)].Acceleration;
        const double b = fichier[static_cast<size_t>(j) + 1].Acceleration;
        if (signe(a) == 0)
            return static_cast<double>(j);
        if (signe(b) == 0)
            return j + 1.0;
        return j + a / (a - b);
    };
    double etroite = 0;
    for (int i = 0; i <= DerniereLigneFichierLoi;) {
        const int s = signe(fichier[static_cast<size_t>(i)].Acceleration);
        int j = i;
        while (j < DerniereLigneFichierLoi && signe(fichier[static_cast<size_t>(j) + 1].Acceleration) == s)
            ++j;
        if (s != 0) {
            const double debut = i == 0 ? 0 : zero(i - 1);
            const double fin = j == DerniereLigneFichierLoi ? DerniereLigneFichierLoi : zero(j);
            const double largeur = fin - debut;
            if (etroite == 0 || largeur < etroite)
                etroite = largeur;
        }
        i = j + 1;
    }
    return etroite / DerniereLigneFichierLoi;
}

QString FichierLoiJoint(const QString& cheminEtude) { return cheminEtude + QStringLiteral(".Lmi"); }

bool UtiliseLoiFichier(const std::vector<SegmentLoi>& segments, int nbSegments)
{
    const int dernier = std::min(nbSegments, static_cast<int>(segments.size()) - 1);
    for (int k = 1; k <= dernier; ++k)
        if (segments[static_cast<size_t>(k)].NomLoi == QLatin1String("Fichier"))
            return true;
    return false;
}

QByteArray ContenuFichierLoiJoint(const std::vector<PointCinematique>& points)
{
    const auto fidele = [](double v) {
        const QString t = Chiffres(v);
        return Val(t) == v ? t : QString::number(v, 'g', 17);
    };
    QByteArray b;
    for (const PointCinematique& p : points) {
        b += (fidele(p.Position) + QLatin1Char(';') + fidele(p.Vitesse) + QLatin1Char(';') + fidele(p.Acceleration))
                 .toLatin1();
        b += "\r\n";
    }
    return b;
}
