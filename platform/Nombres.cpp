#include "Nombres.h"

#include "Erreurs.h"

#include <QLocale>
#include <cmath>

double Val(const QString& texte)
{
    const QString t = texte;
    int i = 0;
    const int n = t.size();
    while (i < n && (t[i] == ' ' || t[i] == '\t'))
        ++i;
    QString lu;
    if (i < n && (t[i] == '-' || t[i] == '+'))
        lu += t[i++];
    bool chiffres = false;
    while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
        lu += t[i++];
        chiffres = true;
    }
    if (i < n && t[i] == '.') {
        lu += t[i++];
        while (i < n && t[i].isDigit() && t[i].unicode() < 128) {
            lu += t[i++];
            chiffres = true;
        }
    }
    if (!chiffres)
        return 0;
    if (i < n && (t[i] == 'e' || t[i] == 'E')) {
        int j = i + 1;
        QString exposant = "e";
        if (j < n && (t[j] == '-' || t[j] == '+'))
            exposant += t[j++];
        bool chiffresExposant = false;
        while (j < n && t[j].isDigit() && t[j].unicode() < 128) {
            exposant += t[j++];
            chiffresExposant = true;
        }
        if (chiffresExposant)
            lu += exposant;
    }
    if (lu.endsWith('.'))
        lu.chop(1);
    bool ok = false;
    const double v = lu.toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

QString Format(double valeur, const QString& masque)
{
    const int point = masque.indexOf('.');
    const QString partieEntiere = point < 0 ? masque : masque.left(point);
    const QString partieDecimale = point < 0 ? QString() : masque.mid(point + 1);
    const int decimales = partieDecimale.size();
    const int decimalesObligatoires = partieDecimale.count('0');
    const int entiersObligatoires = partieEntiere.count('0');

    QString t = QString::number(std::fabs(valeur), 'f', decimales);
    QString entier = t;
    QString fraction;
    const int p = t.indexOf('.');
    if (p >= 0) {
        entier = t.left(p);
        fraction = t.mid(p + 1);
    }
    while (fraction.size() > decimalesObligatoires && fraction.endsWith('0'))
        fraction.chop(1);
    while (entier.size() > entiersObligatoires && entier.startsWith('0'))
        entier.remove(0, 1);
    while (entier.size() < entiersObligatoires)
        entier.prepend('0');

    const bool nul = entier.count('0') == entier.size() && fraction.count('0') == fraction.size();
    QString resultat = entier;
    if (point >= 0)
        resultat += '.' + fraction;
    if (valeur < 0 && !nul)
        resultat.prepend('-');
    return resultat;
}

QString FormatEcran(double valeur, const QString& masque)
{
    if (!std::isfinite(valeur))
        return QStringLiteral("-");
    // Rounding residue of a computation, not a value.
    if (std::fabs(valeur) < 1e-9)
        return QStringLiteral("0");
    QString t = Format(valeur, masque);
    bool nul = true;
    for (const QChar c : t)
        nul = nul && !(c >= QLatin1Char('1') && c <= QLatin1Char('9'));
    if (nul && valeur != 0) {
        t = QString::number(valeur, 'g', 3);
        if (t.contains('e'))
            return t;
    } else if (nul) {
        return QStringLiteral("0");
    }
    if (t.endsWith('.'))
        t.chop(1);
    if (t.startsWith('.'))
        t.prepend('0');
    else if (t.startsWith(QStringLiteral("-.")))
        t.insert(1, '0');
    return t;
}

namespace {

QString Texte(int n) { return TexteNumerote ? TexteNumerote(n) : QString(); }

// A number too large for its field, said in the working language once the texts are loaded.
ErreurExecution Depassement()
{
    const QString message = Texte(718);
    return ErreurExecution(message.isEmpty() ? QStringLiteral("Overflow") : message);
}

} // namespace

int CInt(double valeur)
{
    if (!std::isfinite(valeur))
        throw Depassement();
    const double r = std::nearbyint(valeur); // default rounding mode: halves to even
    if (r < -32768.0 || r > 32767.0)
        throw Depassement();
    return static_cast<int>(r);
}

int Int(double valeur)
{
    return static_cast<int>(std::floor(valeur));
}

QString TexteNombre(double valeur)
{
    if (valeur == 0)
        return QStringLiteral("0");
    QString t = QString::number(valeur, 'g', 15);
    if (t.startsWith("0."))
        t.remove(0, 1);
    else if (t.startsWith("-0."))
        t.remove(1, 1);
    return t;
}

QString Str(double valeur)
{
    const QString t = TexteNombre(valeur);
    return valeur >= 0 ? ' ' + t : t;
}

QString DateFichier(const QDate& date)
{
    return date.toString(QStringLiteral("dd MM yyyy"));
}

QString DateLongue(const QDate& date, const QString& langue)
{
    QLocale locale(QLocale::English);
    if (langue == QStringLiteral("Français"))
        locale = QLocale(QLocale::French);
    else if (langue == QStringLiteral("Español"))
        locale = QLocale(QLocale::Spanish);
    return QString::asprintf("%02d ", date.day()) + locale.standaloneMonthName(date.month(), QLocale::LongFormat)
        + QString::asprintf(" %04d", date.year());
}
