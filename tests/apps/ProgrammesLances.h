// Each program started as its main() starts it, in a program folder of its own, every
// module registered, and stopped again after the test with its windows closed.
#pragma once

#include "frame/Demarrage.h"
#include "frame/Routage.h"
#include "generators/frame/DemarrageGene.h"
#include "generators/frame/QuelGene.h"
#include "generators/frame/ServicesGene.h"
#include "generators/mechanisms/Mecanismes.h"
#include "localisation/Persona.h"
#include "modules/Modules.h"
#include "platform/Dialogues.h"
#include "platform/Imprimante.h"
#include "state/Etat.h"
#include "state/Services.h"
#include "support/ImagesSolides.h"
#include "support/Support.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <memory>

// Fixture base that starts the Tornavel program in a fresh program folder for each test and stops
// it after; Base is the gtest class derived from.
template <class Base>
class TornavelLance : public Base {
protected:
    void SetUp() override
    {
        // Services are emptied before the start so nothing set by an earlier test carries into
        // this one.
        Services = ServicesProgramme{};
        dossier = std::make_unique<DossierProgramme>();
        ASSERT_TRUE(PoseImagesSolides(dossier->Chemin()));
        ASSERT_TRUE(Demarrage(dossier->Chemin()));
        // Modules are registered after Demarrage and before FinDemarrage.
        EnregistreModulesTornavel();
        FinDemarrage();
        ImprimanteScriptee::Enregistre();
    }
    void TearDown() override
    {
        ImprimanteScriptee::Desactive();
        // The test is over: nothing typed or computed is asked about.
        FermeFenetresAdmises();
        ArreteProgramme();
        // Objects queued by deleteLater while stopping are deleted now, before the folder goes, so
        // none outlives the test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dossier.reset();
        Services = ServicesProgramme{};
        // Answers and files scripted but not used are dropped, so none reaches the next test.
        DialoguesScriptes::Efface();
    }
    std::unique_ptr<DossierProgramme> dossier;
};

// The same start and stop for Zezarododod, which also resets the generator services and places no
// solid images.
template <class Base>
class ZezarodododLance : public Base {
protected:
    void SetUp() override
    {
        Services = ServicesProgramme{};
        ServicesGene = ServicesGenerateurs{};
        dossier = std::make_unique<DossierProgramme>();
        ASSERT_TRUE(Zezarododod::Demarrage(dossier->Chemin()));
        EnregistrePersona();
        EnregistreQuelGene();
        EnregistreMecanismes();
        Zezarododod::FinDemarrage();
        ImprimanteScriptee::Enregistre();
    }
    void TearDown() override
    {
        ImprimanteScriptee::Desactive();
        FermeZezarodododAdmis();
        Zezarododod::ArreteProgramme();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        dossier.reset();
        Services = ServicesProgramme{};
        ServicesGene = ServicesGenerateurs{};
        DialoguesScriptes::Efface();
    }
    // Owns the program folder; it is null after TearDown.
    std::unique_ptr<DossierProgramme> dossier;
};
