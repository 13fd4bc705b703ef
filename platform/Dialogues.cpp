#include "Dialogues.h"

#include "Activation.h"
#include "Erreurs.h"
#include "Textes.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <deque>
#include <exception>
#include <memory>

namespace {
struct Script {
    bool actif = false;
    std::deque<Reponse> reponses;
    std::deque<std::optional<QString>> saisies;
    std::deque<QString> fichiers;
    std::vector<DialoguesScriptes::Message> messages;
    std::vector<QString> ouvertures;
    std::vector<DialoguesScriptes::Aide> aides;
    std::vector<DialoguesScriptes::Enregistrement> enregistrements;
};
Script& S()
{
    static Script s;
    return s;
}
QPointer<QWidget>& Parent()
{
    static QPointer<QWidget> p;
    return p;
}
QString TitreParDefaut()
{
    const QString nom = QCoreApplication::applicationName();
    return nom.isEmpty() ? QStringLiteral("Tornavel") : nom;
}
} // namespace

void DefinitParentDialogues(QWidget* parent) { Parent() = parent; }
QWidget* ParentDialogues() { return Parent(); }

namespace {
QMessageBox::StandardButton BoutonDe(Reponse r)
{
    switch (r) {
    case Reponse::Annuler: return QMessageBox::Cancel;
    case Reponse::Oui: return QMessageBox::Yes;
    case Reponse::Non: return QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

// The release of the key that closed a box: it belongs to the box, not to the window that
// gets the focus back (a field that would take it for its own Enter).
class AvaleRelachement : public QObject {
public:
    AvaleRelachement(int t, QObject* parent) : QObject(parent), touche(t) {}
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::KeyRelease) {
            auto* k = static_cast<QKeyEvent*>(evenement);
            if (k->key() == touche && !k->isAutoRepeat()) {
                deleteLater();
                return true;
            }
        } else if (evenement->type() == QEvent::KeyPress)
            deleteLater();
        return false;
    }

private:
    int touche;
};

// Notes the key pressed in the box as it closes it.
class ToucheFermante : public QObject {
public:
    bool eventFilter(QObject*, QEvent* evenement) override
    {
        if (evenement->type() == QEvent::KeyPress || evenement->type() == QEvent::ShortcutOverride)
            derniere = static_cast<QKeyEvent*>(evenement)->key();
        return false;
    }
    int derniere = 0;
};

Reponse Boite(const QString& texte, Icone icone, Boutons boutons, const QString& titre, std::optional<Reponse> defaut)
{
    const QString t = titre.isEmpty() ? TitreParDefaut() : titre;
    if (S().actif) {
        S().messages.push_back({texte, icone, t});
        if (!S().reponses.empty()) {
            const Reponse r = S().reponses.front();
            S().reponses.pop_front();
            return r;
        }
        // Nothing queued: the answer Enter gives, so a test that meant another one fails.
        if (defaut)
            return *defaut;
        return boutons == Boutons::OuiNon || boutons == Boutons::OuiNonAnnuler ? Reponse::Oui : Reponse::Ok;
    }
    QMessageBox::Icon ic = QMessageBox::NoIcon;
    switch (icone) {
    case Icone::Information: ic = QMessageBox::Information; break;
    case Icone::Exclamation: ic = QMessageBox::Warning; break;
    case Icone::Critique: ic = QMessageBox::Critical; break;
    case Icone::Question: ic = QMessageBox::Question; break;
    default: break;
    }
    QMessageBox::StandardButtons b = QMessageBox::Ok;
    switch (boutons) {
    case Boutons::OkAnnuler: b = QMessageBox::Ok | QMessageBox::Cancel; break;
    case Boutons::OuiNon: b = QMessageBox::Yes | QMessageBox::No; break;
    case Boutons::OuiNonAnnuler: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
    default: break;
    }
    // Over the modal window in front when there is one: the box belongs to it.
    QWidget* parent = QApplication::activeModalWidget();
    QMessageBox box(ic, t, texte, b, parent ? parent : Parent().data());
    std::unique_ptr<ToucheFermante> touche;
    if (defaut) {
        box.setDefaultButton(BoutonDe(*defaut));
        touche = std::make_unique<ToucheFermante>();
        box.installEventFilter(touche.get());
        for (QWidget* w : box.findChildren<QWidget*>())
            w->installEventFilter(touche.get());
    }
    const int reponse = box.exec();
    if (touche && (touche->derniere == Qt::Key_Return || touche->derniere == Qt::Key_Enter
                   || touche->derniere == Qt::Key_Escape))
        // Owned by the application: a release that never comes leaves nothing behind.
        qApp->installEventFilter(new AvaleRelachement(touche->derniere, qApp));
    switch (reponse) {
    case QMessageBox::Cancel: return Reponse::Annuler;
    case QMessageBox::Yes: return Reponse::Oui;
    case QMessageBox::No: return Reponse::Non;
    default: return Reponse::Ok;
    }
}
} // namespace

Reponse MsgBox(const QString& texte, Icone icone, Boutons boutons, const QString& titre)
{
    return Boite(texte, icone, boutons, titre, std::nullopt);
}

Reponse Question(const QString& texte, Boutons boutons, Reponse defaut, Icone icone)
{
    return Boite(texte, icone, boutons, QString(), defaut);
}

std::optional<QString> InputBox(const QString& invite, const QString& titre, const QString& defaut)
{
    const QString t = titre.isEmpty() ? TitreParDefaut() : titre;
    if (S().actif) {
        S().messages.push_back({invite, Icone::Question, t});
        if (!S().saisies.empty()) {
            auto s = S().saisies.front();
            S().saisies.pop_front();
            return s;
        }
        return std::nullopt;
    }
    bool ok = false;
    const QString r = QInputDialog::getText(Parent(), t, invite, QLineEdit::Normal, defaut, &ok);
    if (!ok)
        return std::nullopt;
    return r;
}

namespace {
QString FichierScripte()
{
    if (S().fichiers.empty())
        return QString();
    const QString f = S().fichiers.front();
    S().fichiers.pop_front();
    return f;
}
} // namespace

QString DialogueOuvrir(const QString& titre, const QString& dossier, const QString& filtre)
{
    if (S().actif)
        return FichierScripte();
    return QFileDialog::getOpenFileName(Parent(), titre, dossier, filtre);
}

namespace {
// Asked before an existing file is replaced, the file named.
constexpr int TexteRemplacer = 833;

QString TexteNum(int n) { return TexteNumerote ? TexteNumerote(n) : QString(); }

// The extensions of the files the programs write: one of them at the end of a proposed
// name is the extension of another kind of file, not part of the name.
bool ExtensionDesProgrammes(const QString& suffixe)
{
    static const char* extensions[] = {"Ang", "Lin", "Cyl", "Osc", "Cjg", "Pnt", "Scr", "Lmi", "Txt", "Tam", "pdf"};
    for (const char* e : extensions)
        if (suffixe.compare(QLatin1String(e), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// What the user chose in the dialog, as typed; empty when cancelled.
QString ChoixEnregistrement(const QString& titre, const QString& dossier, const QString& filtre,
                            const QString& extension, const QString& nomPropose)
{
    if (S().actif) {
        S().enregistrements.push_back({titre, dossier, filtre, nomPropose});
        return FichierScripte();
    }
    QFileDialog dialogue(Parent(), titre, dossier, filtre);
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setFileMode(QFileDialog::AnyFile);
    // The dialog would check the name before the extension is added: the question is ours.
    dialogue.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialogue.setDefaultSuffix(extension);
    if (!nomPropose.isEmpty())
        dialogue.selectFile(nomPropose);
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return QString();
    // The dialog reads double quotes as a list of names ("a" "b") and keeps only the first
    // quoted one; one name is asked for here, so the name is the one typed, quotes and all.
    const auto* saisie = dialogue.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    if (saisie && saisie->text().contains(QLatin1Char('"')))
        return dialogue.directory().absoluteFilePath(saisie->text());
    return dialogue.selectedFiles().constFirst();
}
} // namespace

QString NomAvecExtension(const QString& nom, const QString& extension)
{
    if (nom.isEmpty())
        return nom;
    const QFileInfo info(nom);
    const QString suffixe = info.suffix();
    if (suffixe.compare(extension, Qt::CaseInsensitive) == 0)
        return nom;
    QString base = nom;
    if (ExtensionDesProgrammes(suffixe))
        base.chop(suffixe.size() + 1);
    return base + QLatin1Char('.') + extension;
}

QString DialogueEnregistrerSous(const QString& titre, const QString& dossier, const QString& description,
                                const QString& extension, const QString& nomPropose)
{
    const QString filtre = description + QStringLiteral(" (*.") + extension + QLatin1Char(')');
    QString depart = dossier;
    QString propose = NomAvecExtension(nomPropose, extension);
    for (;;) {
        QString chemin = ChoixEnregistrement(titre, depart, filtre, extension, propose);
        if (chemin.isEmpty())
            return chemin;
        // The file carries the extension of what is written: another kind's extension typed
        // ("etude.Osc" for a conjugate study) is part of the name, never the kind of the file.
        if (QFileInfo(chemin).suffix().compare(extension, Qt::CaseInsensitive) != 0)
            chemin += QLatin1Char('.') + extension;
        // The file that will be written, reached through a link too.
        if (!QFileInfo::exists(chemin)
            || Question(TexteNum(TexteRemplacer) + QLatin1Char('\n') + chemin, Boutons::OuiNon, Reponse::Non,
                        Icone::Exclamation)
                   == Reponse::Oui)
            return chemin;
        // No: back to the dialog, where the name was typed.
        depart = QFileInfo(chemin).absolutePath();
        propose = QFileInfo(chemin).fileName();
    }
}

bool OuvreAvecBureau(const QString& fichierOuAdresse)
{
    if (S().actif) {
        S().ouvertures.push_back(fichierOuAdresse);
        return true;
    }
    const QUrl url = fichierOuAdresse.contains(QStringLiteral("://")) ? QUrl(fichierOuAdresse)
                                                                       : QUrl::fromLocalFile(fichierOuAdresse);
    return QDesktopServices::openUrl(url);
}

namespace {
// Whether the desktop has a program for this kind of file; xdg-open itself would
// start and report nothing when there is none.
bool VisionneurInstalle(const QString& fichier)
{
    const QString xdgMime = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (xdgMime.isEmpty())
        return QStandardPaths::findExecutable(QStringLiteral("xdg-open")).size() > 0;
    const QMimeType type = QMimeDatabase().mimeTypeForFile(fichier);
    QStringList types{type.name()};
    types << type.aliases();
    types << QStringLiteral("application/vnd.ms-htmlhelp") << QStringLiteral("application/x-chm");
    for (const QString& t : types) {
        QProcess p;
        p.start(xdgMime, {QStringLiteral("query"), QStringLiteral("default"), t});
        if (p.waitForFinished(5000) && !p.readAllStandardOutput().trimmed().isEmpty())
            return true;
    }
    return false;
}
} // namespace

bool OuvreAide(const QString& fichier, const QString& page)
{
    if (S().actif) {
        S().aides.push_back({fichier, page});
        return true;
    }
    // xchm opens a page given as "file:<file>#xchm:/<page>"; the desktop's opener only the file.
    const QString xchm = QStandardPaths::findExecutable(QStringLiteral("xchm"));
    if (!xchm.isEmpty()) {
        QString adresse = QStringLiteral("file:") + fichier;
        if (!page.isEmpty())
            adresse += QStringLiteral("#xchm:/") + page;
        // Watched while it runs: once the person closes it, the window they were in is
        // active again. Closed with the program, as its own help.
        auto* visionneur = new QProcess(qApp);
        QObject::connect(visionneur, &QProcess::finished, visionneur, &QObject::deleteLater);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, visionneur, [visionneur] {
            visionneur->terminate();
            if (!visionneur->waitForFinished(2000))
                visionneur->kill();
        });
        RendActivationALaFin(visionneur);
        visionneur->start(xchm, {adresse});
        if (!visionneur->waitForStarted(5000)) {
            visionneur->deleteLater();
            return false;
        }
        return true;
    }
    return VisionneurInstalle(fichier) && OuvreAvecBureau(fichier);
}

namespace {
// The commands in progress, innermost last, each with the depth of the event loop that
// started it: a command started inside a dialog's own loop is a new user command.
struct CommandeOuverte {
    int boucle;
    std::vector<std::function<void()>> fins;
};
std::vector<CommandeOuverte>& Commandes()
{
    static std::vector<CommandeOuverte> pile;
    return pile;
}
struct CommandeEnCours {
    CommandeEnCours() { Commandes().push_back({QThread::currentThread()->loopLevel(), {}}); }
    ~CommandeEnCours()
    {
        std::vector<std::function<void()>> fins = std::move(Commandes().back().fins);
        Commandes().pop_back();
        for (auto& fin : fins)
            fin();
    }
};
} // namespace

bool ALaFinDeLaCommande(std::function<void()> fin)
{
    auto& pile = Commandes();
    if (pile.empty())
        return false;
    // The user's command: the outermost one started in the same event loop.
    size_t i = pile.size() - 1;
    while (i > 0 && pile[i - 1].boucle == pile.back().boucle)
        --i;
    pile[i].fins.push_back(std::move(fin));
    return true;
}

void MontreAvis(const std::vector<Avis>& avis)
{
    for (const Avis& a : avis)
        if (!a.Muet())
            MsgBox(a.Texte(), a.icone, Boutons::Ok, a.Titre());
}

bool MontreRefus(const std::optional<Avis>& refus)
{
    if (refus)
        MontreAvis({*refus});
    return refus.has_value();
}

void FinitRefus(std::vector<Avis>& avis, const QString& sujet)
{
    const QString fin = QStringLiteral("\r\n") + Texte(509);
    const QString debut = sujet.isEmpty() ? QString() : sujet + QStringLiteral("\r\n");
    if (avis.empty()) {
        avis.emplace_back(debut + Texte(509), Icone::Critique);
        return;
    }
    Avis& refus = avis.back();
    refus.texte = debut + refus.texte + fin;
}

bool MontreAvisDe(const std::function<bool()>& calcul)
{
    ReleveAvis avis;
    const bool resultat = calcul();
    MontreAvis(avis.Prend());
    return resultat;
}

bool ExecuteCommande(const std::function<void()>& commande)
{
    CommandeEnCours enCours;
    // What a calculation said that its window did not take is shown before the command
    // ends, and before the error that may have ended it.
    try {
        commande();
        MontreAvis(PrendAvisNonReleves());
        return true;
    } catch (const ErreurExecution& e) {
        MontreAvis(PrendAvisNonReleves());
        MsgBox(e.Message(), Icone::Critique);
    } catch (const std::bad_alloc&) {
        MontreAvis(PrendAvisNonReleves());
        MsgBox(QStringLiteral("Not enough memory to end this command."), Icone::Critique);
    } catch (const std::exception& e) {
        MontreAvis(PrendAvisNonReleves());
        MsgBox(QString::fromLocal8Bit(e.what()), Icone::Critique);
    }
    if (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    return false;
}

namespace DialoguesScriptes {
void Active()
{
    S() = Script{};
    S().actif = true;
    PrendAvisNonReleves();
}
void Desactive() { S() = Script{}; }
bool EstActif() { return S().actif; }
void AjouteReponse(Reponse reponse) { S().reponses.push_back(reponse); }
void AjouteSaisie(std::optional<QString> saisie) { S().saisies.push_back(std::move(saisie)); }
void AjouteFichier(const QString& chemin) { S().fichiers.push_back(chemin); }
const std::vector<Message>& Messages() { return S().messages; }
const std::vector<QString>& Ouvertures() { return S().ouvertures; }
const std::vector<Aide>& Aides() { return S().aides; }
const std::vector<Enregistrement>& Enregistrements() { return S().enregistrements; }
void Efface()
{
    PrendAvisNonReleves();
    S().messages.clear();
    S().ouvertures.clear();
    S().aides.clear();
    S().enregistrements.clear();
}
} // namespace DialoguesScriptes
