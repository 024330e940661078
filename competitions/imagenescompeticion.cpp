// The picture paths of the competitions whose pictures the framework fixes.
#include "competitions/imagenescompeticion.h"

namespace {
// The eight paths are positional and follow the field order of CImagenesCompeticion: medium, mini
// and big trophy, draw, mini and big calendar, results, champion. All have the same type, so two
// swapped paths still compile and only show the wrong picture. Each backslash has to be doubled: a
// single one before "facup" would turn into a form feed, and one before "big" into a backspace.
const CImagenesCompeticion kCopaInglesa = {
    "Graficos\\copas\\med\\facup med.bmp",
    "Graficos\\copas\\mini\\facup mini.bmp",
    "Graficos\\copas\\big\\facup big.bmp",
    "Graficos\\comps\\sorteo\\copa_fa.jpg",
    "Graficos\\copas\\calendario\\mini\\facup calendario.bmp",
    "Graficos\\copas\\calendario\\big\\facup calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_facup.bmp",
    "graficos\\campeon\\facup_es_fon.jpg",
};
// This name is a picture set, while IdComp has a constant spelled the same that holds the id,
// 3002. Only kEntradas ties the two together.
const CImagenesCompeticion kCopaLigaInglesa = {
    "Graficos\\copas\\med\\cccup med.bmp",
    "Graficos\\copas\\mini\\cccup mini.bmp",
    "Graficos\\copas\\big\\cccup big.bmp",
    "Graficos\\comps\\sorteo\\cccup.jpg",
    "Graficos\\copas\\calendario\\mini\\cccup calendario.bmp",
    "Graficos\\copas\\calendario\\big\\cccup calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_cccup.bmp",
    "graficos\\campeon\\cccup_es_fon.jpg",
};
// The champion background shortens the name to copaita while the other paths say copa_italia, so a
// set can't be built from one common stem.
const CImagenesCompeticion kCoppaItalia = {
    "Graficos\\copas\\med\\copa_italia med.bmp",
    "Graficos\\copas\\mini\\copa_italia mini.bmp",
    "Graficos\\copas\\big\\copa_italia big.bmp",
    "Graficos\\comps\\sorteo\\copa_italia.jpg",
    "Graficos\\copas\\calendario\\mini\\copa_italia calendario.bmp",
    "Graficos\\copas\\calendario\\big\\copa_italia calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_copa_italia.bmp",
    "graficos\\campeon\\copaita_es_fon.jpg",
};
// Ids 1010 and 1011 both point here, so a path changed here changes for the two French divisions.
// They reach it through CFranceBase::Imagenes by id; nothing in CDatosFrancia picks the pictures.
const CImagenesCompeticion kLigaFrancia = {
    "Graficos\\copas\\med\\liga_francia med.bmp",
    "Graficos\\copas\\mini\\liga_francia mini.bmp",
    "Graficos\\copas\\big\\liga_francia big.bmp",
    "",
    "Graficos\\copas\\calendario\\mini\\liga_francia calendario.bmp",
    "Graficos\\copas\\calendario\\big\\liga_francia calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_liga_francia.bmp",
    "graficos\\campeon\\ligafra_es_fon.jpg",
};
// The cup has its own files beside the league's, so editing kLigaFrancia leaves id 3004 as it is.
const CImagenesCompeticion kCopaFrancia = {
    "Graficos\\copas\\med\\copa_francia med.bmp",
    "Graficos\\copas\\mini\\copa_francia mini.bmp",
    "Graficos\\copas\\big\\copa_francia big.bmp",
    "Graficos\\comps\\sorteo\\copa_francia.jpg",
    "Graficos\\copas\\calendario\\mini\\copa_francia calendario.bmp",
    "Graficos\\copas\\calendario\\big\\copa_francia calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_copa_francia.bmp",
    "graficos\\campeon\\copafra_es_fon.jpg",
};
// Four ids share this set: 1012, 1013, 1016 and 1017. The space inside "liga alemana" is part of
// the file name, where the French files have an underscore.
const CImagenesCompeticion kLigaAlemana = {
    "Graficos\\copas\\med\\liga alemana med.bmp",
    "Graficos\\copas\\mini\\liga alemana mini.bmp",
    "Graficos\\copas\\big\\liga alemana big.bmp",
    "",
    "Graficos\\copas\\calendario\\mini\\liga alemana calendario.bmp",
    "Graficos\\copas\\calendario\\big\\liga alemana calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_liga alemana.bmp",
    "graficos\\campeon\\ligaale_es_fon.jpg",
};
// The draw picture is copa_alemana with an underscore; the trophy, calendar and results files are
// spelled with a space.
const CImagenesCompeticion kCopaAlemania = {
    "Graficos\\copas\\med\\copa alemana med.bmp",
    "Graficos\\copas\\mini\\copa alemana mini.bmp",
    "Graficos\\copas\\big\\copa alemana big.bmp",
    "Graficos\\comps\\sorteo\\copa_alemana.jpg",
    "Graficos\\copas\\calendario\\mini\\copa alemana calendario.bmp",
    "Graficos\\copas\\calendario\\big\\copa alemana calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_copa alemana.bmp",
    "graficos\\campeon\\copaale_es_fon.jpg",
};
// It is constexpr, not just const, because SinCampeon reads it in a constant expression to build
// kLigaArgentinaB. Its champion path is the same file as ImagenesArgentina::kCampeonApertura, so a
// rename of that file has to be made in both places.
constexpr CImagenesCompeticion kLigaArgentina = {
    "Graficos\\copas\\med\\clausura_med.bmp",
    "Graficos\\copas\\mini\\clausura_mini.bmp",
    "Graficos\\copas\\big\\clausura_big.bmp",
    "",
    "Graficos\\copas\\calendario\\mini\\clausura calendario.bmp",
    "Graficos\\copas\\calendario\\big\\clausura calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_clausura.bmp",
    "graficos\\campeon\\apertura_es_fon.jpg",
};
// The second division shows the first's pictures; it has no champion's background.
constexpr CImagenesCompeticion SinCampeon(CImagenesCompeticion imagenes)
{
    // `imagenes` is a copy, so this leaves kLigaArgentina with its own champion path. The other
    // seven pointers still lead to the first division's literals.
    imagenes.m_szCampeon = "";
    return imagenes;
}
// Has to stand below kLigaArgentina. A path changed there, other than the champion's, reaches id
// 1015 with no edit here.
const CImagenesCompeticion kLigaArgentinaB = SinCampeon(kLigaArgentina);
// In the Portuguese, Scottish, Dutch and Belgian sets the three trophy sizes have one file name
// and only the folder tells them apart. The big calendar alone adds "_big".
const CImagenesCompeticion kLigaPortugal = {
    "Graficos\\copas\\med\\liga_Portugal.bmp",
    "Graficos\\copas\\mini\\liga_Portugal.bmp",
    "Graficos\\copas\\big\\liga_Portugal.bmp",
    "",
    "Graficos\\copas\\calendario\\mini\\liga_Portugal.bmp",
    "Graficos\\copas\\calendario\\big\\liga_Portugal_big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_liga_Portugal.bmp",
    "graficos\\campeon\\ligapor_es_fon.jpg",
};
// The background is copaportugal in lower case, the other paths copa_Portugal; the difference
// counts wherever file names are case-sensitive.
const CImagenesCompeticion kCopaPortugal = {
    "Graficos\\copas\\med\\copa_Portugal.bmp",
    "Graficos\\copas\\mini\\copa_Portugal.bmp",
    "Graficos\\copas\\big\\copa_Portugal.bmp",
    "Graficos\\comps\\sorteo\\copa_Portugal.jpg",
    "Graficos\\copas\\calendario\\mini\\copa_Portugal.bmp",
    "Graficos\\copas\\calendario\\big\\copa_Portugal_big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_copa_Portugal.bmp",
    "graficos\\campeon\\copaportugal_es_fon.jpg",
};
// Ids 1020 and 1021 both get this set, champion background included: no SinCampeon step takes it
// from the second one.
const CImagenesCompeticion kLigaEscocia = {
    "Graficos\\copas\\med\\liga_Escocia.bmp",
    "Graficos\\copas\\mini\\liga_Escocia.bmp",
    "Graficos\\copas\\big\\liga_Escocia.bmp",
    "",
    "Graficos\\copas\\calendario\\mini\\liga_Escocia.bmp",
    "Graficos\\copas\\calendario\\big\\liga_Escocia_big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_liga_Escocia.bmp",
    "graficos\\campeon\\ligaesc_es_fon.jpg",
};
// The cup's background spells the country in full, copaEscocia, while the league's is cut to
// ligaesc, so neither can be derived from the other.
const CImagenesCompeticion kCopaEscocia = {
    "Graficos\\copas\\med\\copa_Escocia.bmp",
    "Graficos\\copas\\mini\\copa_Escocia.bmp",
    "Graficos\\copas\\big\\copa_Escocia.bmp",
    "Graficos\\comps\\sorteo\\copa_Escocia.jpg",
    "Graficos\\copas\\calendario\\mini\\copa_Escocia.bmp",
    "Graficos\\copas\\calendario\\big\\copa_Escocia_big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_copa_Escocia.bmp",
    "graficos\\campeon\\copaEscocia_es_fon.jpg",
};
// Shared by ids 1022 and 1023. The files say Holandesa, but the background is ligahol.
const CImagenesCompeticion kLigaHolanda = {
    "Graficos\\copas\\med\\liga_Holandesa.bmp",
    "Graficos\\copas\\mini\\liga_Holandesa.bmp",
    "Graficos\\copas\\big\\liga_Holandesa.bmp",
    "",
    "Graficos\\copas\\calendario\\mini\\liga_Holandesa.bmp",
    "Graficos\\copas\\calendario\\big\\liga_Holandesa_big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_liga_Holandesa.bmp",
    "graficos\\campeon\\ligahol_es_fon.jpg",
};
// Two spellings meet here: copa_Holandesa in most paths and copaHolanda in the background.
const CImagenesCompeticion kCopaHolanda = {
    "Graficos\\copas\\med\\copa_Holandesa.bmp",
    "Graficos\\copas\\mini\\copa_Holandesa.bmp",
    "Graficos\\copas\\big\\copa_Holandesa.bmp",
    "Graficos\\comps\\sorteo\\copa_Holandesa.jpg",
    "Graficos\\copas\\calendario\\mini\\copa_Holandesa.bmp",
    "Graficos\\copas\\calendario\\big\\copa_Holandesa_big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_copa_Holandesa.bmp",
    "graficos\\campeon\\copaHolanda_es_fon.jpg",
};
// Shared by ids 1024 and 1025.
const CImagenesCompeticion kLigaBelgica = {
    "Graficos\\copas\\med\\liga_Belgica.bmp",
    "Graficos\\copas\\mini\\liga_Belgica.bmp",
    "Graficos\\copas\\big\\liga_Belgica.bmp",
    "",
    "Graficos\\copas\\calendario\\mini\\liga_Belgica.bmp",
    "Graficos\\copas\\calendario\\big\\liga_Belgica_big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_liga_Belgica.bmp",
    "graficos\\campeon\\ligabel_es_fon.jpg",
};
// The last set whose trophy sizes differ by folder alone; from the next one on, the file names
// carry med, mini or big again.
const CImagenesCompeticion kCopaBelgica = {
    "Graficos\\copas\\med\\copa_Belgica.bmp",
    "Graficos\\copas\\mini\\copa_Belgica.bmp",
    "Graficos\\copas\\big\\copa_Belgica.bmp",
    "Graficos\\comps\\sorteo\\copa_Belgica.jpg",
    "Graficos\\copas\\calendario\\mini\\copa_Belgica.bmp",
    "Graficos\\copas\\calendario\\big\\copa_Belgica_big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_copa_Belgica.bmp",
    "graficos\\campeon\\copaBelgica_es_fon.jpg",
};
// The draw picture is copa_fa.jpg, the very file kCopaInglesa uses, so replacing that file changes
// the draw of both 3001 and 6004.
const CImagenesCompeticion kSimuMundiLiga = {
    "Graficos\\copas\\med\\virtual med.bmp",
    "Graficos\\copas\\mini\\virtual mini.bmp",
    "Graficos\\copas\\big\\virtual big.bmp",
    "Graficos\\comps\\sorteo\\copa_fa.jpg",
    "Graficos\\copas\\calendario\\mini\\virtual calendario.bmp",
    "Graficos\\copas\\calendario\\big\\virtual calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_virtual.bmp",
    "graficos\\campeon\\competvirtual_es_fon.jpg",
};
// Differs from kSimuMundiLiga in the draw picture alone. A change to any other path has to be made
// in both sets to keep them alike.
const CImagenesCompeticion kSimuMundiRondas = {
    "Graficos\\copas\\med\\virtual med.bmp",
    "Graficos\\copas\\mini\\virtual mini.bmp",
    "Graficos\\copas\\big\\virtual big.bmp",
    "Graficos\\comps\\sorteo\\copa_virtual.jpg",
    "Graficos\\copas\\calendario\\mini\\virtual calendario.bmp",
    "Graficos\\copas\\calendario\\big\\virtual calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_virtual.bmp",
    "graficos\\campeon\\competvirtual_es_fon.jpg",
};

// Trophy files join the words as coparey; the draw picture is copa_rey.
const CImagenesCompeticion kCopaRey = {
    "Graficos\\copas\\med\\coparey med.bmp",
    "Graficos\\copas\\mini\\coparey mini.bmp",
    "Graficos\\copas\\big\\coparey big.bmp",
    "Graficos\\comps\\sorteo\\copa_rey.jpg",
    "Graficos\\copas\\calendario\\mini\\coparey calendario.bmp",
    "Graficos\\copas\\calendario\\big\\coparey calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_coparey.bmp",
    "graficos\\campeon\\coparey_es_fon.jpg",
};
const CImagenesCompeticion kSupercopaEspana = {
    "Graficos\\copas\\med\\super_copa spana med.bmp",
    "Graficos\\copas\\mini\\super_copa spana mini.bmp",
    "Graficos\\copas\\big\\super_copa spana big.bmp",
    "",
    "Graficos\\copas\\calendario\\mini\\super_copa spana calendario.bmp",
    "Graficos\\copas\\calendario\\big\\super_copa espana calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_super_copa spana.bmp",
    "graficos\\campeon\\supercopesp_es_fon.jpg",
};
// Reached by id 5002. The files are named after ligacampeones, except the draw picture,
// copa_europa.
const CImagenesCompeticion kCopaEuropa = {
    "Graficos\\copas\\med\\ligacampeones med.bmp",
    "Graficos\\copas\\mini\\ligacampeones mini.bmp",
    "Graficos\\copas\\big\\ligacampeones big.bmp",
    "Graficos\\comps\\sorteo\\copa_europa.jpg",
    "Graficos\\copas\\calendario\\mini\\ligacampeones calendario.bmp",
    "Graficos\\copas\\calendario\\big\\ligacampeones calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_ligacampeones.bmp",
    "graficos\\campeon\\ligacamp_es_fon.jpg",
};
// The trophy files begin with a capital L, the calendar and results files with a small one.
const CImagenesCompeticion kCopaLibertadores = {
    "Graficos\\copas\\med\\Libertadores med.bmp",
    "Graficos\\copas\\mini\\Libertadores mini.bmp",
    "Graficos\\copas\\big\\Libertadores big.bmp",
    "Graficos\\comps\\sorteo\\copa_libertadores.jpg",
    "Graficos\\copas\\calendario\\mini\\libertadores calendario.bmp",
    "Graficos\\copas\\calendario\\big\\libertadores calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_libertadores.bmp",
    "graficos\\campeon\\clibertadores_es_fon.jpg",
};
// Ids 5000 and 5001 both point here, so the two competitions can't be told apart by their
// pictures.
const CImagenesCompeticion kCopaUEFA = {
    "Graficos\\copas\\med\\uefa med.bmp",
    "Graficos\\copas\\mini\\uefa mini.bmp",
    "Graficos\\copas\\big\\uefa big.bmp",
    "Graficos\\comps\\sorteo\\copa_uefa.jpg",
    "Graficos\\copas\\calendario\\mini\\uefa calendario.bmp",
    "Graficos\\copas\\calendario\\big\\uefa calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_uefa.bmp",
    "",
};
// Serves id 4001, which IdComp calls kSupercopaInglesa, so look for it by number rather than by
// name.
const CImagenesCompeticion kCharity = {
    "Graficos\\copas\\med\\charity med.bmp",
    "Graficos\\copas\\mini\\charity mini.bmp",
    "Graficos\\copas\\big\\charity big.bmp",
    "Graficos\\comps\\sorteo\\charity.jpg",
    "Graficos\\copas\\calendario\\mini\\charity calendario.bmp",
    "Graficos\\copas\\calendario\\big\\charity calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_charity.bmp",
    "graficos\\campeon\\charity_es_fon.jpg",
};
// Covers ids 1000 and 1001 only; the other Spanish divisions, 1002 and 1026, have no entry and get
// null.
const CImagenesCompeticion kLigaEspana = {
    "Graficos\\copas\\med\\liga med.bmp",
    "Graficos\\copas\\mini\\liga mini.bmp",
    "Graficos\\copas\\big\\liga big.bmp",
    "",
    "Graficos\\copas\\calendario\\mini\\liga calendario.bmp",
    "Graficos\\copas\\calendario\\big\\liga calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_liga.bmp",
    "graficos\\campeon\\ligaesp_es_fon.jpg",
};
// Shared by ids 1007, 1008 and 1009. The mini calendar is named liga_italia although the big one
// is escudetto, and the background is scudetto without the first e.
const CImagenesCompeticion kSerieItalia = {
    "Graficos\\copas\\med\\escudetto med.bmp",
    "Graficos\\copas\\mini\\escudetto mini.bmp",
    "Graficos\\copas\\big\\escudetto big.bmp",
    "",
    "Graficos\\copas\\calendario\\mini\\liga_italia calendario.bmp",
    "Graficos\\copas\\calendario\\big\\escudetto calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_escudetto.bmp",
    "graficos\\campeon\\scudetto_es_fon.jpg",
};
// One set for four divisions, ids 1003 to 1006.
const CImagenesCompeticion kLigaInglesa = {
    "Graficos\\copas\\med\\league med.bmp",
    "Graficos\\copas\\mini\\league mini.bmp",
    "Graficos\\copas\\big\\league big.bmp",
    "",
    "Graficos\\copas\\calendario\\mini\\league calendario.bmp",
    "Graficos\\copas\\calendario\\big\\league calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_league.bmp",
    "graficos\\campeon\\ligaing_es_fon.jpg",
};
// Serves id 4004; the super cups 4002 and 4003 have no entry.
const CImagenesCompeticion kSupercopaAlemana = {
    "Graficos\\copas\\med\\supercopa alemana med.bmp",
    "Graficos\\copas\\mini\\supercopa alemana mini.bmp",
    "Graficos\\copas\\big\\supercopa alemana big.bmp",
    "",
    "Graficos\\copas\\calendario\\mini\\supercopa alemana calendario.bmp",
    "Graficos\\copas\\calendario\\big\\supercopa alemana calendario big.bmp",
    "Graficos\\copas\\resultado_competiciones\\r_supercopa alemana.bmp",
    "graficos\\campeon\\supercopale_es_fon.jpg",
};

// Keeps the id outside the picture set, which lets several ids share one set.
struct CEntradaImagenes {
    int32_t id;
    // Points at a set above that lives for the whole run; the entry doesn't own it.
    const CImagenesCompeticion* imagenes;
};

// The ids are written as numbers, so a changed value in IdComp has to be repeated here by hand. No
// id appears twice, so the order of the rows doesn't affect the result. A new competition needs a
// row here even when it reuses an existing set.
const CEntradaImagenes kEntradas[] = {
    {3000, &kCopaRey},
    {4000, &kSupercopaEspana},
    {5002, &kCopaEuropa},
    {5004, &kCopaLibertadores},
    {5000, &kCopaUEFA},
    {5001, &kCopaUEFA},
    {4001, &kCharity},
    {3001, &kCopaInglesa},
    {3002, &kCopaLigaInglesa},
    {3003, &kCoppaItalia},
    {1010, &kLigaFrancia},
    {1011, &kLigaFrancia},
    {3004, &kCopaFrancia},
    {1012, &kLigaAlemana},
    {1013, &kLigaAlemana},
    {1016, &kLigaAlemana},
    {1017, &kLigaAlemana},
    {3005, &kCopaAlemania},
    {1014, &kLigaArgentina},
    {1015, &kLigaArgentinaB},
    {1018, &kLigaPortugal},
    {1019, &kLigaPortugal},
    {3007, &kCopaPortugal},
    {1020, &kLigaEscocia},
    {1021, &kLigaEscocia},
    {3008, &kCopaEscocia},
    {1022, &kLigaHolanda},
    {1023, &kLigaHolanda},
    {3009, &kCopaHolanda},
    {1024, &kLigaBelgica},
    {1025, &kLigaBelgica},
    {3010, &kCopaBelgica},
    {6004, &kSimuMundiLiga},
    {6005, &kSimuMundiRondas},
    {1000, &kLigaEspana},
    {1001, &kLigaEspana},
    {1007, &kSerieItalia},
    {1008, &kSerieItalia},
    {1009, &kSerieItalia},
    {1003, &kLigaInglesa},
    {1004, &kLigaInglesa},
    {1005, &kLigaInglesa},
    {1006, &kLigaInglesa},
    {4004, &kSupercopaAlemana},
};
}  // namespace

// The caller gets a pointer to a shared constant: it must not free it and must test for null
// first. For 1011 the search passes 1010 and returns &kLigaFrancia.
const CImagenesCompeticion* ImagenesCompeticion(int32_t id)
{
    // A plain scan from the top, as the rows aren't sorted by id; a binary search would miss
    // entries.
    for (const CEntradaImagenes& e : kEntradas)
        if (e.id == id)
            return e.imagenes;
    // Reached by ids such as 1002, 3006 or 8000, and by list positions below 1000, which aren't
    // translated to ids here.
    return nullptr;
}
