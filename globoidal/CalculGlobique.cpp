#include "CalculGlobique.h"

#include "platform/Nombres.h"
#include "state/Etat.h"
#include "state/Plages.h"

#include <QFile>
#include <QTextStream>
#include <cfenv>
#include <cmath>

double ArrondiGlobique(double valeur, int decimales)
{
    if (!std::isfinite(valeur))
        return valeur;
    const double echelle = std::pow(10.0, decimales);
    const double y = valeur * echelle;
    if (!std::isfinite(y) || std::fabs(y) > 9e15)
        return valeur; // already beyond the decimals a double holds
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double r = std::nearbyint(y);
    std::fesetround(mode);
    return r / echelle;
}

QString TexteResultat(double valeur, int decimales, bool zeroLu)
{
    const QString masque = QStringLiteral("#.") + QString(decimales, QLatin1Char('#'));
    const double arrondi = ArrondiGlobique(valeur, decimales);
    // Read back from the labels by the printout and written to the files: "." always.
    if (arrondi == 0 && !zeroLu)
        return NombreChamp(valeur, masque);
    return NombreChamp(arrondi, masque);
}

void ZonesSinusModifie::CalculeConstantes()
{
    constexpr double Pi = 3.14159265358979323846;
    K1 = w1 / Pi;
    K2 = w1 / Pi - w1 / 2;
    K3 = w1 / Pi + w2 / 2;
    K4 = K3 + w3 / Pi;
    K5 = w1 * w1 / 8 - w1 * w1 / (Pi * Pi);
    K6 = w1 * w1 / 8 + (w3 * w3 - w1 * w1) / (Pi * Pi) - (w1 + w2) * (w1 + w2) / 8;
    K7 = K6 - w3 * (w1 + w2 + w3) / (2 * Pi);
}

QString MessageFichierInconnu() { return QStringLiteral("Fichier inconnu"); }
QString MessageFichierIncomplet() { return Texte(708); }

bool LitFichierLoiGlobique(const QString& chemin, std::vector<LigneLoiGlobique>& lignes, QString& raison)
{
    QFile f(chemin);
    if (chemin.isEmpty() || !f.exists()) {
        raison = MessageFichierInconnu();
        return false;
    }
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        raison = MessageFichierIncomplet();
        return false;
    }
    std::vector<LigneLoiGlobique> lues;
    lues.reserve(721);
    QTextStream flux(&f);
    while (lues.size() < 721 && !flux.atEnd()) {
        const QString ligne = flux.readLine();
        const int p1 = ligne.indexOf(QLatin1Char(';'));
        const int p2 = p1 < 0 ? -1 : ligne.indexOf(QLatin1Char(';'), p1 + 1);
        if (p2 < 0) {
            raison = MessageFichierIncomplet();
            return false;
        }
        LigneLoiGlobique l;
        const QString champsLigne[3] = {ligne.left(p1), ligne.mid(p1 + 1, p2 - p1 - 1), ligne.mid(p2 + 1)};
        double* valeurs[3] = {&l.s, &l.v, &l.a};
        for (int k = 0; k < 3; ++k) {
            if (!LitValeurFichier(champsLigne[k], GrandeurPhysique::ValeurLoi, *valeurs[k])) {
                raison = MessageFichierIncomplet() + QStringLiteral("\r\n") + Texte(685)
                         + QStringLiteral(" %1: ").arg(lues.size() + 1) + MessagePlage(champsLigne[k], GrandeurPhysique::ValeurLoi);
                return false;
            }
        }
        lues.push_back(l);
    }
    if (lues.size() < 721) {
        raison = MessageFichierIncomplet();
        return false;
    }
    lignes = std::move(lues);
    return true;
}
