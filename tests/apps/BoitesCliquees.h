// Real questions answered by a click on one of their buttons, as a person answers them: what
// each box offered (its text, its buttons, the one Enter gives) is kept, so a test checks that
// every answer offered can be carried out.
#pragma once

#include "platform/Dialogues.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

class BoitesCliquees {
public:
    struct Vue {
        QString texte;
        QMessageBox::StandardButtons boutons;
        QMessageBox::StandardButton defaut = QMessageBox::NoButton;
    };
    // The first box gets `choix` clicked (a box that does not offer it fails the test and
    // takes its default); any box after it, a notice, its default. A file dialog gets
    // `fichier` typed in and Enter.
    explicit BoitesCliquees(QMessageBox::StandardButton choix, const QString& fichier = QString())
        : choix(choix), fichier(fichier), scripte(DialoguesScriptes::EstActif()), fenetre(QApplication::activeWindow())
    {
        DialoguesScriptes::Desactive();
        guet.setInterval(1);
        QObject::connect(&guet, &QTimer::timeout, [this] { Regarde(); });
        guet.start();
    }
    ~BoitesCliquees()
    {
        guet.stop();
        QApplication::processEvents();
        // The window manager gives the activation back to the window once a box closes.
        if (fenetre && QApplication::activeWindow() != fenetre) {
            fenetre->activateWindow();
            (void)QTest::qWaitForWindowActive(fenetre);
            QApplication::processEvents();
            QApplication::processEvents();
        }
        if (scripte)
            DialoguesScriptes::Active();
    }
    BoitesCliquees(const BoitesCliquees&) = delete;
    BoitesCliquees& operator=(const BoitesCliquees&) = delete;

    std::vector<Vue> vues;

private:
    void Regarde()
    {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale || modale == derniere || !modale->isVisible())
            return;
        if (auto* dialogue = qobject_cast<QFileDialog*>(modale)) {
            auto* nom = dialogue->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!nom || fichier.isEmpty())
                return;
            derniere = dialogue;
            nom->setText(fichier);
            QTest::keyClick(nom, Qt::Key_Return);
            return;
        }
        auto* boite = qobject_cast<QMessageBox*>(modale);
        if (!boite)
            return;
        derniere = boite;
        QAbstractButton* defaut = boite->defaultButton();
        vues.push_back({boite->text(), boite->standardButtons(),
                        defaut ? boite->standardButton(defaut) : QMessageBox::NoButton});
        QAbstractButton* b = vues.size() == 1 ? boite->button(choix) : nullptr;
        if (vues.size() == 1 && !b)
            ADD_FAILURE() << "the question offers no such answer: " << boite->text().toStdString();
        if (!b)
            b = defaut ? defaut : boite->escapeButton();
        if (b)
            QTest::mouseClick(b, Qt::LeftButton);
        else
            boite->reject();
    }

    QMessageBox::StandardButton choix;
    QString fichier;
    bool scripte;
    QPointer<QWidget> fenetre;
    QPointer<QWidget> derniere;
    QTimer guet;
};
