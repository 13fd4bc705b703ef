-- Tables of the shared database. The contents come from the other files of this folder.

-- Numbered texts, one column per language; English is the fallback (fourth column).
CREATE TABLE "Idiomas" (
    "Numero"   INTEGER PRIMARY KEY,
    "Longueur" INTEGER NOT NULL,
    "Français" TEXT,
    "English"  TEXT,
    "Español"  TEXT
);

-- Motion laws: four zone widths (adding up to 1), their coefficients, default symmetry.
CREATE TABLE "Lois" (
    "NomLoi"  TEXT NOT NULL,
    "Ca"      REAL NOT NULL,
    "Cv"      REAL NOT NULL,
    "CoefA"   REAL NOT NULL,
    "CoefB"   REAL NOT NULL,
    "CoefC"   REAL NOT NULL,
    "CoefD"   REAL NOT NULL,
    "CoefS"   REAL NOT NULL,
    "CodeMan" INTEGER NOT NULL
);
CREATE INDEX "Lois_NomLoi" ON "Lois" ("NomLoi");

-- Rollers (stud-type track rollers) shared by the drum-cam and globoidal indexers.
-- codemi: the roller's row in the globoidal roller table (0 to 20).
CREATE TABLE "Table Galets" (
    "ReferenceGalet" TEXT NOT NULL,
    "DiametreGalet"  REAL NOT NULL,
    "HauteurGalet"   REAL NOT NULL,
    "CapaciteB10"    REAL NOT NULL,
    "CapaciteLimite" REAL NOT NULL,
    "codemi"         INTEGER DEFAULT 0
);
CREATE INDEX "Table Galets_ReferenceGalet" ON "Table Galets" ("ReferenceGalet");

-- Housing models of the drum-cam indexer (mm, kgm², Nm).
CREATE TABLE "Table Mecanismes Cylindriques" (
    "Modele"              TEXT NOT NULL,
    "Entraxe"             REAL NOT NULL,
    "RayonTourelle"       REAL NOT NULL,
    "InertieTourelle"     REAL,
    "CapacitéArbreEntree" REAL,
    "CameDiam"            REAL,
    "CameMaxLarg"         REAL,
    "Boitier"             INTEGER DEFAULT 0
);
CREATE INDEX "Table Mecanismes Cylindriques_Modele" ON "Table Mecanismes Cylindriques" ("Modele");

-- Housing models of the globoidal indexer and oscillator (mm, kgm², Nm); empty limits are allowed.
-- Boitier: the housing code of the globoidal calculations (0 to 16); rows added by the program get 0.
CREATE TABLE "Table Mécanismes Globique" (
    "Modele"              TEXT NOT NULL,
    "Entraxe"             REAL NOT NULL,
    "RayonTourelle"       REAL NOT NULL,
    "InertieTourelle"     REAL,
    "CapacitéArbreEntree" REAL,
    "CameMaxDiam"         REAL,
    "CameMaxLong"         REAL,
    "Boitier"             INTEGER DEFAULT 0
);
CREATE INDEX "Table Mécanismes Globique_Modele" ON "Table Mécanismes Globique" ("Modele");

-- Rollers of the parallel-shaft conjugate-cam indexer, with their grease speed limit (rpm).
CREATE TABLE "Table Galets Arbres Paralleles" (
    "ReferenceGalet" TEXT NOT NULL,
    "DiametreGalet"  REAL NOT NULL,
    "HauteurGalet"   REAL NOT NULL,
    "CapaciteB10"    REAL NOT NULL,
    "CapaciteLimite" REAL NOT NULL,
    "VitesseGraise"  REAL NOT NULL
);
