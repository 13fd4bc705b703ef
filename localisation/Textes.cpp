#include "Textes.h"

#include "platform/Base.h"
#include "platform/Erreurs.h"
#include "platform/Nombres.h"
#include "state/Etat.h"

#include <QAction>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <algorithm>
#include <vector>

namespace {

Recordset* TableIdiomas()
{
    if (!Etat.BaseDonnees)
        throw ErreurExecution(QStringLiteral("The database is not open: the language texts cannot be read."));
    const bool dejaOuverte = Etat.RecordsetIdiomas != nullptr;
    Recordset* rs = Etat.BaseDonnees->OuvreTable(QStringLiteral("Idiomas"));
    // A fresh read, so that columns added or deleted since the last load are seen.
    if (dejaOuverte)
        rs->Relit();
    Etat.RecordsetIdiomas = rs;
    return rs;
}

bool TextePresent(const QVariant& valeur)
{
    return valeur.isValid() && !valeur.isNull() && !valeur.toString().isEmpty();
}

// The language whose native name is `nom` ("Français", "español"...), or C when none.
QLocale::Language LangueNommee(const QString& nom)
{
    const QString cherche = nom.trimmed();
    if (cherche.isEmpty())
        return QLocale::C;
    for (int l = QLocale::AnyLanguage + 1; l <= QLocale::LastLanguage; ++l) {
        const auto langue = static_cast<QLocale::Language>(l);
        if (cherche.compare(QLocale::languageToString(langue), Qt::CaseInsensitive) == 0)
            return langue;
        const QLocale locale(langue);
        // Native names may carry the country ("español de España").
        const QString natif = locale.nativeLanguageName();
        if (locale.language() == langue
            && (cherche.compare(natif, Qt::CaseInsensitive) == 0
                || natif.startsWith(cherche + QLatin1Char(' '), Qt::CaseInsensitive)))
            return langue;
    }
    return QLocale::C;
}

// The highest text number: the texts added later take numbers of their own, after a gap.
// A number beyond the table's limit is no text.
int PlusGrandNumero(Recordset* rs)
{
    const int colNumero = rs->IndexChamp(QStringLiteral("Numero"));
    qlonglong plusGrand = 0;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        const qlonglong n = rs->Champ(colNumero).toLongLong();
        if (n <= NumeroTexteMaxi)
            plusGrand = std::max(plusGrand, n);
    }
    rs->MoveFirst();
    return static_cast<int>(plusGrand);
}

} // namespace

void ChargeTraductionsQt(const QString& langue)
{
    static QTranslator* traductions = nullptr;
    auto* application = QCoreApplication::instance();
    if (!application)
        return;
    if (traductions) {
        QCoreApplication::removeTranslator(traductions);
        delete traductions;
        traductions = nullptr;
    }
    const QLocale::Language l = LangueNommee(langue);
    if (l == QLocale::C || l == QLocale::English)
        return;
    auto* t = new QTranslator(application);
    // "qt_xx" gathers Qt's modules (base, print support...) for that language.
    if (!t->load(QLocale(l), QStringLiteral("qt"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return;
    }
    QCoreApplication::installTranslator(t);
    traductions = t;
}

void ChargeTextes() { ChargeTextes(*TableIdiomas()); }

void ChargeTextes(Recordset& table)
{
    Recordset* rs = &table;
    Etat.RecordsetIdiomas = rs;
    rs->MoveLast();
    rs->MoveFirst();
    Etat.NbTextes = PlusGrandNumero(rs);
    Etat.Textes = QStringList();
    Etat.Textes.reserve(Etat.NbTextes + 1);
    for (int n = 0; n <= Etat.NbTextes; ++n)
        Etat.Textes.append(QString());

    // Only language columns: "Numero" or "Longueur" named as a language are not texts.
    int colonne = -1;
    for (int i = 2; i < rs->NbChamps(); ++i) {
        if (rs->NomChamp(i) == Etat.LangueTravail) {
            colonne = i;
            break;
        }
    }
    if (colonne < 0) {
        colonne = rs->IndexChamp(LangueSecours());
        // The start-up refuses such a table; a load of it later ends that command only.
        if (colonne < 2)
            throw ErreurExecution(QStringLiteral("The column \"%1\" of the table \"Idiomas\" is missing.").arg(LangueSecours()));
        Etat.LangueTravail = rs->NomChamp(colonne);
    }
    ChargeTraductionsQt(Etat.LangueTravail);

    // One pass over the rows in the index's order, each number's first row taken, as a seek
    // of each number would find it (a number matches a row whose number reads as its digits):
    // a seek per number walked the table once per text. A missing number leaves its text
    // empty; the others still load.
    rs->SetIndex(QStringLiteral("Numero"));
    const int colNumero = rs->IndexChamp(QStringLiteral("Numero"));
    std::vector<bool> vu(static_cast<size_t>(Etat.NbTextes) + 1, false);
    for (; !rs->Eof(); rs->MoveNext()) {
        const QVariant numero = rs->Champ(colNumero);
        if (!numero.isValid() || numero.isNull())
            continue;
        const QString chiffres = numero.toString();
        bool ok = false;
        const int n = chiffres.toInt(&ok);
        if (!ok || n < 1 || n > Etat.NbTextes || vu[static_cast<size_t>(n)] || chiffres != QString::number(n))
            continue;
        vu[static_cast<size_t>(n)] = true;
        const QVariant v = rs->Champ(colonne);
        if (TextePresent(v))
            Etat.Textes[n] = v.toString();
    }
    // The table left where the last seek left it.
    if (Etat.NbTextes >= 1)
        rs->Seek(QStringLiteral("="), Etat.NbTextes);
    else
        rs->MoveFirst();
}

QStringList LanguesCompletes()
{
    Recordset* rs = Etat.RecordsetIdiomas ? Etat.RecordsetIdiomas : TableIdiomas();
    const int nbColonnes = rs->NbChamps();
    std::vector<bool> complete(nbColonnes, true);
    // Each text has a number from 1 to the limit, once; the numbers may leave gaps (no
    // window asks for a number that no row has).
    std::vector<bool> numeros(NumeroTexteMaxi + 1, false);
    bool numerotationComplete = true;
    const int colNumero = rs->IndexChamp(QStringLiteral("Numero"));
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
        const qlonglong numero = rs->Champ(colNumero).toLongLong();
        if (numero < 1 || numero > NumeroTexteMaxi || numeros[numero])
            numerotationComplete = false;
        else
            numeros[numero] = true;
        for (int c = 2; c < nbColonnes; ++c)
            if (complete[c] && !TextePresent(rs->Champ(c)))
                complete[c] = false;
    }
    rs->MoveFirst();
    QStringList langues;
    for (int c = 2; c < nbColonnes; ++c)
        if (complete[c] && numerotationComplete)
            langues << rs->NomChamp(c);
    return langues;
}

void RemplitMenuLangues(const QList<QAction*>& elements)
{
    const QStringList langues = LanguesCompletes();
    for (int k = 0; k < langues.size() && k < elements.size() && k < NbElementsMenuLangues; ++k) {
        elements[k]->setText(langues[k]);
        elements[k]->setData(langues[k]); // the name itself, whatever the style does to captions
        elements[k]->setVisible(true);
    }
}
