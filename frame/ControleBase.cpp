/*
 * Checks at start-up that the shared database can serve, and reports any defect in built-in texts
 * in three languages. OuvreBaseProgramme first picks the message language and Qt's translations,
 * then opens the base and records it in Etat. It then runs DefautBase (tables, columns,
 * readability, rows, texts) and finally the caller's loading. Every failure goes through one path
 * that shows the message, closes the base and returns false. Each message is a row of Messages,
 * picked by a MessageDemarrage value and the language index.
 */
#include "ControleBase.h"

#include "localisation/Textes.h"
#include "platform/Base.h"
#include "platform/Dialogues.h"
#include "state/Etat.h"

#include <QFileInfo>
#include <algorithm>
#include <exception>

namespace {

// The built-in start-up texts: French, English, Spanish.
enum MessageDemarrage {
    // Each value indexes the row of Messages at the same position, so the two lists must keep the
    // same order.
    Titre, Absente, Vide, EnUsage, Illisible, TableAbsente, ColonneAbsente, TableVide, TexteVide, TexteBinaire,
    NumeroPasEntier, PasUnFichier, TexteAbsent, NumeroEnDouble
};

// Each row holds French, English and Spanish, in the order of LangueDemarrage's 0, 1 and 2. %1 is
// a table; %2 is a column or a number; %3 is a text number.
const char* const Messages[][3] = {
    {"La base de données ne peut pas servir :", "The database cannot be used:",
     "La base de datos no se puede usar:"},
    {"Le fichier est introuvable.", "The file was not found.", "No se encuentra el archivo."},
    {"Le fichier est vide (0 octet) : ce n'est pas une base de données.",
     "The file is empty (0 bytes): it is not a database.",
     "El archivo está vacío (0 bytes): no es una base de datos."},
    {"Elle est utilisée par un autre programme (Tornavel ou Zezarododod). Fermez-le et recommencez.",
     "It is in use by another program (Tornavel or Zezarododod). Close it and start again.",
     "La está usando otro programa (Tornavel o Zezarododod). Ciérrelo y vuelva a empezar."},
    {"Le fichier est endommagé ou n'est pas une base de données (%1).",
     "The file is damaged or is not a database (%1).",
     "El archivo está dañado o no es una base de datos (%1)."},
    {"La table « %1 » est absente.", "The table \"%1\" is missing.", "Falta la tabla «%1»."},
    {"La colonne « %2 » de la table « %1 » est absente.", "The column \"%2\" of the table \"%1\" is missing.",
     "Falta la columna «%2» de la tabla «%1»."},
    {"La table « %1 » est vide.", "The table \"%1\" is empty.", "La tabla «%1» está vacía."},
    {"Le texte n° %3 de la colonne « %2 » de la table « %1 » est vide.",
     "The text number %3 of the column \"%2\" of the table \"%1\" is empty.",
     "El texto n.º %3 de la columna «%2» de la tabla «%1» está vacío."},
    {"Le texte n° %3 de la colonne « %2 » de la table « %1 » n'est pas du texte (données binaires).",
     "The text number %3 of the column \"%2\" of the table \"%1\" is not text (binary data).",
     "El texto n.º %3 de la columna «%2» de la tabla «%1» no es texto (datos binarios)."},
    {"Une ligne de la table « %1 » a pour numéro « %2 », qui n'est pas un nombre entier.",
     "A row of the table \"%1\" has the number \"%2\", which is not a whole number.",
     "Una fila de la tabla «%1» tiene el número «%2», que no es un número entero."},
    {"Ce n'est pas un fichier ordinaire (un tube nommé, un périphérique ou un dossier) : ce n'est pas une "
     "base de données.",
     "It is not a regular file (a named pipe, a device or a folder): it is not a database.",
     "No es un archivo normal (una tubería con nombre, un dispositivo o una carpeta): no es una base de datos."},
    {"Le texte n° %2 de la table « %1 » est absent.", "The text number %2 of the table \"%1\" is missing.",
     "Falta el texto n.º %2 de la tabla «%1»."},
    {"Le texte n° %2 de la table « %1 » y figure deux fois : on ne sait lequel montrer.",
     "The text number %2 of the table \"%1\" is there twice: which one to show cannot be told.",
     "El texto n.º %2 de la tabla «%1» figura dos veces: no se sabe cuál mostrar."},
};

// The clamp keeps any language index in range: -1 gives French and 5 gives Spanish.
QString M(MessageDemarrage m, int langue) { return QString::fromUtf8(Messages[m][std::clamp(langue, 0, 2)]); }

// The shown message is three lines: the title, the database path, then the reason.
QString Complet(const QString& chemin, const QString& defaut, int langue)
{
    return M(Titre, langue) + QStringLiteral("\n") + chemin + QStringLiteral("\n") + defaut;
}

// What would load wrong from the column of texts (see Base::PremierDefautTexte): the
// message, or empty.
QString DefautTextes(const Base& base, const QString& colonne, int langue)
{
    const QString table = QStringLiteral("Idiomas");
    // Asks the base for its first defect among the texts numbered up to NumeroTexteMaxi, given the
    // numbers the programs are built with.
    const Base::DefautTexte d = base.PremierDefautTexte(table, colonne, NumeroTexteMaxi, NumerosTextesLivres());
    switch (d.genre) {
    case Base::DefautTexte::Genre::NumeroPasEntier:
        // The unreadable number is cut to 40 characters so a long value cannot flood the message
        // box.
        return M(NumeroPasEntier, langue).arg(table, d.numeroLu.left(40));
    case Base::DefautTexte::Genre::TexteVide:
        return M(TexteVide, langue).arg(table, colonne, QString::number(d.numero));
    case Base::DefautTexte::Genre::TexteBinaire:
        return M(TexteBinaire, langue).arg(table, colonne, QString::number(d.numero));
    case Base::DefautTexte::Genre::TexteAbsent:
        return M(TexteAbsent, langue).arg(table, QString::number(d.numero));
    case Base::DefautTexte::Genre::NumeroEnDouble:
        return M(NumeroEnDouble, langue).arg(table, QString::number(d.numero));
    case Base::DefautTexte::Genre::Aucun:
        break;
    }
    // Aucun falls through to the empty string, which callers read as no defect.
    return QString();
}

} // namespace

std::vector<TableRequise> TablesTornavel()
{
    const QStringList galets{"ReferenceGalet", "DiametreGalet", "HauteurGalet", "CapaciteB10", "CapaciteLimite"};
    const QStringList modeles{"Modele", "Entraxe", "RayonTourelle", "InertieTourelle", "CapacitéArbreEntree"};
    // Starts from the other program's list, so this list needs every table that one needs, plus
    // the four added below.
    std::vector<TableRequise> t = TablesZezarododod();
    t.push_back({QStringLiteral("Table Galets"), galets});
    // The parallel-shaft roller table needs the roller columns plus VitesseGraise.
    t.push_back({QStringLiteral("Table Galets Arbres Paralleles"), galets + QStringList{"VitesseGraise"}});
    t.push_back({QStringLiteral("Table Mecanismes Cylindriques"), modeles + QStringList{"CameDiam", "CameMaxLarg"}});
    t.push_back({QStringLiteral("Table Mécanismes Globique"), modeles + QStringList{"CameMaxDiam", "CameMaxLong"}});
    return t;
}

std::vector<TableRequise> TablesZezarododod()
{
    // Idiomas needs Numero, Longueur and one column per built-in language. Both tables are flagged
    // so that an empty table is refused.
    return {
        {QStringLiteral("Idiomas"), QStringList{"Numero", "Longueur"} + LanguesIntegrees, true},
        {QStringLiteral("Lois"), {"NomLoi", "Ca", "Cv", "CoefA", "CoefB", "CoefC", "CoefD", "CoefS"}, true},
    };
}

int LangueDemarrage(const QString& langueConfiguree)
{
    // Matching is by prefix, ignoring case: "français" gives 0, "Español" gives 2, and "Deutsch"
    // or an empty name gives 1.
    if (langueConfiguree.startsWith(QStringLiteral("Fran"), Qt::CaseInsensitive))
        return 0;
    if (langueConfiguree.startsWith(QStringLiteral("Espa"), Qt::CaseInsensitive))
        return 2;
    return 1;
}

void TraductionsQtDemarrage(int langue)
{
    // Indexed like LangueDemarrage, and clamped the same way as M.
    static const char* const noms[] = {"Français", "English", "Español"};
    ChargeTraductionsQt(QString::fromUtf8(noms[std::clamp(langue, 0, 2)]));
}

QString DefautBase(Base& base, const std::vector<TableRequise>& tables, int langue, const QString& langueTravail)
{
    const QString chemin = base.Chemin();
    // A base that is not open is reported as not found.
    if (!base.Ouverte())
        return Complet(chemin, M(Absente, langue), langue);
    QStringList presentes;
    try {
        // Reading the table list may throw; its text becomes the reason for the "damaged file"
        // message.
        presentes = base.Tables();
    } catch (const std::exception& e) {
        return Complet(chemin, M(Illisible, langue).arg(QString::fromUtf8(e.what())), langue);
    }
    // Tables are checked in list order, and the first defect found is the only one reported.
    for (const TableRequise& t : tables) {
        if (!presentes.contains(t.table))
            return Complet(chemin, M(TableAbsente, langue).arg(t.table), langue);
        QStringList colonnes;
        try {
            colonnes = base.Colonnes(t.table);
        } catch (const std::exception& e) {
            return Complet(chemin, M(Illisible, langue).arg(QString::fromUtf8(e.what())), langue);
        }
        for (const QString& c : t.colonnes)
            if (!colonnes.contains(c))
                return Complet(chemin, M(ColonneAbsente, langue).arg(t.table, c), langue);
        int lignes = 0;
        // Reads the whole table and counts its rows into lignes; a non-empty result is the read
        // error.
        const QString erreur = base.LectureEntiere(t.table, lignes);
        if (!erreur.isEmpty())
            return Complet(chemin, M(Illisible, langue).arg(erreur), langue);
        if (t.avecLignes && lignes == 0)
            return Complet(chemin, M(TableVide, langue).arg(t.table), langue);
        // The column the texts will be loaded from, chosen as the loading chooses it: an
        // empty text there would be a blank caption, a binary one garbage, a row numbered
        // with no whole number a text dropped, a text the program shows missing a blank.
        if (t.table == QLatin1String("Idiomas")) {
            // Only a column at index 2 or beyond counts as the working language's; if there is
            // none (for example "Deutsch" is absent, giving -1), the fallback column is checked.
            const qsizetype i = colonnes.indexOf(langueTravail, 2);
            const QString colonne = i >= 2 ? colonnes[i] : LangueSecours();
            if (const QString defaut = DefautTextes(base, colonne, langue); !defaut.isEmpty())
                return Complet(chemin, defaut, langue);
        }
    }
    return QString();
}

QString MessageOuvertureBase(const std::exception& erreur, const QString& chemin, int langue)
{
    // An opening error gets the text for its cause. Any other exception gives ErreurExecution's
    // message, or else what() read as UTF-8.
    const auto* o = dynamic_cast<const ErreurOuvertureBase*>(&erreur);
    if (!o) {
        const auto* e = dynamic_cast<const ErreurExecution*>(&erreur);
        return Complet(chemin, e ? e->Message() : QString::fromUtf8(erreur.what()), langue);
    }
    switch (o->cause) {
    case ErreurOuvertureBase::Cause::Absente:
        return Complet(chemin, M(Absente, langue), langue);
    case ErreurOuvertureBase::Cause::Vide:
        return Complet(chemin, M(Vide, langue), langue);
    case ErreurOuvertureBase::Cause::EnUsage:
        return Complet(chemin, M(EnUsage, langue), langue);
    case ErreurOuvertureBase::Cause::PasUnFichier:
        return Complet(chemin, M(PasUnFichier, langue), langue);
    case ErreurOuvertureBase::Cause::Illisible:
        break;
    }
    // Illisible, and any cause not matched above, shows the detail carried by the error.
    return Complet(chemin, M(Illisible, langue).arg(o->detail), langue);
}

void AvertitProfils()
{
    const QString chemin = Etat.CheminAppli + QStringLiteral("Profils");
    const QFileInfo info(chemin);
    // Only an existing entry that is not a folder triggers the warning; no entry at all is fine,
    // since the start-up creates the folder.
    if (info.exists() && !info.isDir())
        MsgBox(Texte(783) + QStringLiteral("\n") + chemin, Icone::Exclamation);
}

void FermeBaseProgramme(std::unique_ptr<Base>& base)
{
    // A null pointer returns at once, so a second call does nothing.
    if (!base)
        return;
    // The program state forgets the base before it is destroyed, so nothing keeps pointing into
    // freed memory.
    OublieBase(base.get());
    base.reset();
}

bool OuvreBaseProgramme(std::unique_ptr<Base>& base, const std::vector<TableRequise>& tables,
                        const QString& langueConfiguree, const std::function<void()>& charge)
{
    // The configured language chooses the start-up messages, before any text is read.
    const int langue = LangueDemarrage(langueConfiguree);
    // The buttons of a start-up message speak that language too.
    TraductionsQtDemarrage(langue);
    const QString cheminBase = Etat.CheminAppli + QStringLiteral("BaseDatos.Mdb");
    // Captures base by reference so it can close it; returning false lets each failure path end
    // with a single return.
    const auto arret = [&base](const QString& message) {
        MsgBox(message, Icone::Critique);
        FermeBaseProgramme(base);
        return false;
    };
    try {
        base = Base::Ouvre(cheminBase);
        // The state points at the base right after opening, so the checks and the later loading
        // read through it; FermeBaseProgramme undoes this.
        Etat.BaseDonnees = base.get();
    } catch (const std::exception& e) {
        return arret(MessageOuvertureBase(e, cheminBase, langue));
    }
    // The start-up index chooses the message language, while the configured name chooses the
    // column of texts.
    const QString defaut = DefautBase(*base, tables, langue, langueConfiguree);
    if (!defaut.isEmpty())
        return arret(defaut);
    try {
        charge();
    } catch (const std::exception& e) {
        // Errors from loading use the same message builder; they are not opening errors, so they
        // show ErreurExecution's message or what().
        return arret(MessageOuvertureBase(e, cheminBase, langue));
    }
    return true;
}
