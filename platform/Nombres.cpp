/*
 * Reads numbers leniently with Val and writes them in forms for files, fields, screens and
 * columns. FormatMasque lays out the digits by a mask of optional '#' and mandatory '0' digits.
 * Lisible adjusts that output for a person: leading zero, no trailing point, small values kept
 * readable. Regionale then swaps in the locale's decimal separator. Format can widen the decimals
 * until Val reads back the same value. CInt raises the overflow error, the file forms drop the
 * leading zero, and the date helpers name months in the working language.
 */
#include "Nombres.h"

#include "Erreurs.h"
#include "Textes.h"

#include <QLocale>
#include <algorithm>
#include <cmath>
#include <limits>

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
    // isDigit also accepts digits of other scripts; the code point test keeps only ASCII 0 to 9.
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
    // A sign or point with no digit ("-", ".") reads 0.
    if (!chiffres)
        return 0;
    // The exponent is kept only if it has digits, so "12e" and "3e-x" read 12 and 3.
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
    // "5." becomes "5" before conversion.
    if (lu.endsWith('.'))
        lu.chop(1);
    bool ok = false;
    const double v = lu.toDouble(&ok);
    // A conversion that fails or overflows, such as "1e999", reads 0.
    return ok && std::isfinite(v) ? v : 0;
}

namespace {

// The digits of the fixed form, then the mask's mandatory zeros kept and the others left
// out, worked on positions of the one fixed text: the grids format thousands of numbers.
QString FormatMasque(double valeur, const QString& masque)
{
    // Counts the mask's mandatory zeros on each side of its point. Example "0.##": one mandatory
    // integer digit, none in the fraction, two decimals.
    const qsizetype point = masque.indexOf(QLatin1Char('.'));
    const qsizetype finMasqueEntier = point < 0 ? masque.size() : point;
    qsizetype entiersObligatoires = 0, decimalesObligatoires = 0;
    for (qsizetype i = 0; i < masque.size(); ++i)
        if (masque[i] == QLatin1Char('0'))
            ++(i < finMasqueEntier ? entiersObligatoires : decimalesObligatoires);
    const int decimales = point < 0 ? 0 : static_cast<int>(masque.size() - point - 1);

    // The digits are taken from the absolute value; the sign is added later, only if a nonzero
    // digit survives.
    const QString t = QString::number(std::fabs(valeur), 'f', decimales);
    const qsizetype p = t.indexOf(QLatin1Char('.'));
    qsizetype debutEntier = 0;
    const qsizetype finEntier = p < 0 ? t.size() : p;
    const qsizetype debutFraction = p < 0 ? t.size() : p + 1;
    qsizetype finFraction = t.size();
    // Trailing fraction zeros go down to the mandatory count. With "0.##", 0.5 becomes "0.50",
    // then "0.5". With "###.##", 0 becomes "0.00" and is stripped to ".".
    while (finFraction - debutFraction > decimalesObligatoires && t[finFraction - 1] == QLatin1Char('0'))
        --finFraction;
    while (finEntier - debutEntier > entiersObligatoires && t[debutEntier] == QLatin1Char('0'))
        ++debutEntier;
    const qsizetype zeros = std::max<qsizetype>(0, entiersObligatoires - (finEntier - debutEntier));

    // The value counts as zero when every kept digit is '0' (the point skipped). Thus -0.001 with
    // "#.##" writes "." rather than "-.".
    bool nul = true;
    for (qsizetype i = debutEntier; i < finFraction && nul; ++i)
        nul = i == finEntier || t[i] == QLatin1Char('0');
    QString resultat;
    resultat.reserve(1 + zeros + finFraction - debutEntier + 1);
    if (valeur < 0 && !nul)
        resultat += QLatin1Char('-');
    for (qsizetype i = 0; i < zeros; ++i)
        resultat += QLatin1Char('0');
    resultat += QStringView(t).mid(debutEntier, finEntier - debutEntier);
    if (point >= 0) {
        resultat += QLatin1Char('.');
        resultat += QStringView(t).mid(debutFraction, finFraction - debutFraction);
    }
    return resultat;
}

// The readable form of a number, "." as decimal point.
QString Lisible(double valeur, const QString& masque)
{
    if (!std::isfinite(valeur))
        return QStringLiteral("-");
    if (masque.isEmpty()) {
        if (valeur == 0)
            return QStringLiteral("0");
        return QString::number(valeur, 'g', 15);
    }
    // A mask with mandatory digits keeps them; only a bare leading point gets its zero.
    if (masque.contains('0')) {
        // Residues below 1e-9 are laid out as 0, so no "-0.00" appears.
        QString t = FormatMasque(std::fabs(valeur) < 1e-9 ? 0.0 : valeur, masque);
        if (t.endsWith('.'))
            t.chop(1);
        if (t.startsWith('.'))
            t.prepend('0');
        else if (t.startsWith(QStringLiteral("-.")))
            t.insert(1, '0');
        return t;
    }
    // Rounding residue of a computation, not a value.
    if (std::fabs(valeur) < 1e-9)
        return QStringLiteral("0");
    QString t = FormatMasque(valeur, masque);
    // A small value the mask would show with fewer than two significant digits (0.0075
    // as 0.01, 0.004 as 0) keeps three, written out in full; a whole-number mask only
    // spares a value it would round to nothing.
    const int point = masque.indexOf('.');
    const int decimales = point < 0 ? 0 : static_cast<int>(masque.size()) - point - 1;
    // Below 10^(1-d) for d decimals (0.1 for "####.##"), or below 0.5 for a whole-number mask, the
    // value is rewritten with 2-ordre decimals. For 0.0075: ordre -3, five decimals, "#.#####",
    // ".0075", then "0.0075".
    if (std::fabs(valeur) < (decimales > 0 ? std::pow(10.0, 1 - decimales) : 0.5)) {
        const int ordre = static_cast<int>(std::floor(std::log10(std::fabs(valeur))));
        t = FormatMasque(valeur, QStringLiteral("#.") + QString(std::max(decimales, 2 - ordre), '#'));
    }
    if (t.endsWith('.'))
        t.chop(1);
    if (t.startsWith('.'))
        t.prepend('0');
    else if (t.startsWith(QStringLiteral("-.")))
        t.insert(1, '0');
    return t;
}

QString Regionale(QString t)
{
    // Text without a point is returned unchanged; otherwise the default QLocale's separator
    // replaces it.
    if (!t.contains(QLatin1Char('.')))
        return t;
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1String("."))
        t.replace(QLatin1Char('.'), point);
    return t;
}

} // namespace

QString Chiffres(double v)
{
    // Zero and non-finite values both read "0".
    if (v == 0 || !std::isfinite(v))
        return QStringLiteral("0");
    QString t = QString::number(v, 'g', 15);
    // When 'g' chose an exponent, the fixed form is used with 14-ordre decimals, about fifteen
    // significant digits. 1e-7 gets 21 decimals and is trimmed to "0.0000001"; 1e20 gets none.
    // Trimming runs only when there is a point, so integer zeros stay.
    if (t.contains('e')) {
        const int ordre = static_cast<int>(std::floor(std::log10(std::fabs(v))));
        t = QString::number(v, 'f', std::clamp(14 - ordre, 0, 330));
        if (t.contains('.')) {
            while (t.endsWith('0'))
                t.chop(1);
            if (t.endsWith('.'))
                t.chop(1);
        }
    }
    return t;
}

namespace {

// A number too large for its field, said in the working language once the texts are loaded.
ErreurExecution Depassement()
{
    const QString message = Texte(718);
    // If text 718 is empty, as before the texts are loaded, the message falls back to "Overflow".
    return ErreurExecution(message.isEmpty() ? QStringLiteral("Overflow") : message);
}

} // namespace

QString Format(double valeur, const QString& masque, Relecture relecture)
{
    QString t = FormatMasque(valeur, masque);
    if (relecture == Relecture::Masque || Val(t) == valeur)
        return t;
    const int point = masque.indexOf('.');
    const QString entier = point < 0 ? masque : masque.left(point);
    const int decimales = point < 0 ? 0 : static_cast<int>(masque.size()) - point - 1;
    // The mask's integer part is kept and one to twenty optional decimals are tried. 0.004 with
    // "###.##" writes ".", which reads 0; three decimals give ".004", which reads back as the
    // value.
    for (int d = decimales + 1; d <= 20; ++d) {
        t = FormatMasque(valeur, entier + '.' + QString(d, '#'));
        if (Val(t) == valeur)
            return t;
    }
    // Too small for twenty decimals: the general form, with all 17 digits where 15
    // would not read back the same value.
    t = Chiffres(valeur);
    // Seventeen significant digits read back any finite double.
    return Val(t) == valeur ? t : QString::number(valeur, 'g', 17);
}

QString NombreChamp(double valeur, const QString& masque)
{
    return masque.isEmpty() ? Chiffres(valeur) : Lisible(valeur, masque);
}

QString NombreColonne(double valeur, const QString& masque)
{
    if (!std::isfinite(valeur))
        return QStringLiteral("-");
    // A value the column's decimals round to nothing is its residue: it reads 0.
    QString t = FormatMasque(valeur, masque);
    if (t.endsWith('.'))
        t.chop(1);
    // A value the decimals round away, such as 0.00004 with "###.##", leaves "." and then "", and
    // reads "0".
    if (t.isEmpty() || t == QLatin1String("-"))
        return QStringLiteral("0");
    if (t.startsWith('.'))
        t.prepend('0');
    else if (t.startsWith(QStringLiteral("-.")))
        t.insert(1, '0');
    return Regionale(t);
}

QString NombreEcran(double valeur, const QString& masque)
{
    return Regionale(Lisible(valeur, masque));
}

QString NombrePapier(double valeur, const QString& masque)
{
    return NombreEcran(valeur, masque);
}

int CInt(double valeur)
{
    if (!std::isfinite(valeur))
        throw Depassement();
    // For example 2.5 gives 2 and 3.5 gives 4; 32767.5 rounds to 32768 and overflows.
    const double r = std::nearbyint(valeur); // default rounding mode: halves to even
    if (r < -32768.0 || r > 32767.0)
        throw Depassement();
    return static_cast<int>(r);
}


QString TexteNombre(double valeur)
{
    // Both zeros, 0 and -0, read "0".
    if (valeur == 0)
        return QStringLiteral("0");
    return QString::number(valeur, 'g', 15);
}

QString TexteNombreFichier(double valeur)
{
    QString t = TexteNombre(valeur);
    // "0.5" becomes ".5" and "-0.771" becomes "-.771".
    if (t.startsWith("0."))
        t.remove(0, 1);
    else if (t.startsWith("-0."))
        t.remove(1, 1);
    return t;
}

QString Str(double valeur)
{
    const QString t = TexteNombreFichier(valeur);
    // The blank goes before non-negative values only, so signed and unsigned texts keep the same
    // width.
    return valeur >= 0 ? ' ' + t : t;
}

QString DateFichier(const QDate& date)
{
    return date.toString(QStringLiteral("dd MM yyyy"));
}

QString NomMois(int mois, const QString& langue)
{
    QLocale locale(QLocale::English);
    // Any name other than these two reads as English.
    if (langue == QStringLiteral("Français"))
        locale = QLocale(QLocale::French);
    else if (langue == QStringLiteral("Español"))
        locale = QLocale(QLocale::Spanish);
    return locale.standaloneMonthName(mois, QLocale::LongFormat);
}

QString DateLongue(const QDate& date, const QString& langue)
{
    // The day is padded to two digits and the year to four, so day 5 reads "05".
    return QString::asprintf("%02d ", date.day()) + NomMois(date.month(), langue)
        + QString::asprintf(" %04d", date.year());
}
