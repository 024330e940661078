// The name texts of the competitions whose names the framework fixes.
#include "competitions/nombrescompeticion.h"

#include "texts/tx_MIXED.h"
#include "texts/tx_comp.h"
#include "texts/tx_comp_it.h"

namespace {
// Each text is read when asked: the language is chosen at start-up.
const CNombresCompeticion kNombres[] = {
    {1000, [] { return tx_comp::TX_LIGA1_NAME; }, [] { return tx_comp::TX_LIGA1_SHORTNAME; }},
    {1001, [] { return tx_comp::TX_LIGA2_NAME; }, [] { return tx_comp::TX_LIGA2_SHORTNAME; }},
    {1002, [] { return tx_comp::TX_LIGA2B_NAME; }, [] { return tx_comp::TX_LIGA2B_SHORTNAME; }},
    {1026, [] { return tx_comp::TX_LIGA3_NAME; }, [] { return tx_comp::TX_LIGA3_SHORTNAME; }},
    {1003, [] { return tx_comp::TX_PREMIERLEAGUE_NAME; }, [] { return tx_comp::TX_PREMIERLEAGUE_SHORTNAME; }},
    {1004, [] { return tx_comp::TX_FIRSTDIVISION_NAME; }, [] { return tx_comp::TX_FIRSTDIVISION_SHORTNAME; }},
    {1005, [] { return tx_comp::TX_SECONDDIVISION_NAME; }, [] { return tx_comp::TX_SECONDDIVISION_SHORTNAME; }},
    {1006, [] { return tx_comp::TX_THIRDDIVISION_NAME; }, [] { return tx_comp::TX_THIRDDIVISION_SHORTNAME; }},
    {1007, [] { return tx_comp::TX_SERIEA_NAME; }, [] { return tx_comp::TX_SERIEA_SHORTNAME; }},
    {1008, [] { return tx_comp::TX_SERIEB_NAME; }, [] { return tx_comp::TX_SERIEB_SHORTNAME; }},
    {1009, [] { return tx_comp::TX_SERIEC1_NAME; }, [] { return tx_comp::TX_SERIEC1_SHORTNAME; }},
    {1010, [] { return tx_comp::TX_FRANCE1_NAME; }, [] { return tx_comp::TX_FRANCE1_SHORTNAME; }},
    {1011, [] { return tx_comp::TX_FRANCE2_NAME; }, [] { return tx_comp::TX_FRANCE2_SHORTNAME; }},
    {1012, [] { return tx_comp::TX_BUNDES1_NAME; }, [] { return tx_comp::TX_BUNDES1_SHORTNAME; }},
    {1013, [] { return tx_comp::TX_BUNDES2_NAME; }, [] { return tx_comp::TX_BUNDES2_SHORTNAME; }},
    {1016, [] { return tx_comp::TX_BUNDES3A_NAME; }, [] { return tx_comp::TX_BUNDES3A_SHORTNAME; }},
    {1017, [] { return tx_comp::TX_BUNDES3B_NAME; }, [] { return tx_comp::TX_BUNDES3B_SHORTNAME; }},
    {1014, [] { return tx_MIXED::TX_LIGAARG_1A_NAME; }, [] { return tx_comp::TX_LIGAARG_1A_SHORTNAME; }},
    {1015, [] { return tx_comp::TX_LIGAARG_1B_NAME; }, [] { return tx_comp::TX_LIGAARG_1B_SHORTNAME; }},
    {1018, [] { return tx_comp::TX_PORTUGAL1_NAME; }, [] { return tx_comp::TX_PORTUGAL1_SHORTNAME; }},
    {1019, [] { return tx_comp::TX_PORTUGAL2_NAME; }, [] { return tx_comp::TX_PORTUGAL2_SHORTNAME; }},
    {1020, [] { return tx_comp::TX_ESCOCIA1_NAME; }, [] { return tx_comp::TX_ESCOCIA1_SHORTNAME; }},
    {1021, [] { return tx_comp::TX_ESCOCIA2_NAME; }, [] { return tx_comp::TX_ESCOCIA2_SHORTNAME; }},
    {1022, [] { return tx_comp::TX_HOLANDA1_NAME; }, [] { return tx_comp::TX_HOLANDA1_SHORTNAME; }},
    {1023, [] { return tx_comp::TX_HOLANDA2_NAME; }, [] { return tx_comp::TX_HOLANDA2_SHORTNAME; }},
    {1024, [] { return tx_comp::TX_BELGICA1_NAME; }, [] { return tx_comp::TX_BELGICA1_SHORTNAME; }},
    {1025, [] { return tx_comp::TX_BELGICA2_NAME; }, [] { return tx_comp::TX_BELGICA2_SHORTNAME; }},
    {3001, [] { return tx_comp::TX_FACUP_NAME; }, [] { return tx_comp::TX_FACUP_SHORTNAME; }},
    {3002, [] { return tx_comp::TX_CCCUP_NAME; }, [] { return tx_comp::TX_CCCUP_SHORTNAME; }},
    {3003, [] { return tx_comp::TX_CITALIA_NAME; }, [] { return tx_comp::TX_CITALIA_SHORTNAME; }},
    {3004, [] { return tx_comp::TX_CFRANCE_NAME; }, [] { return tx_comp::TX_CFRANCE_SHORTNAME; }},
    {3005, [] { return tx_comp::TX_CBUNDES_NAME; }, [] { return tx_comp::TX_CBUNDES_SHORTNAME; }},
    {3006, [] { return tx_comp_it::TEXTO_TORNEO_ASCENSO_1A; }, [] { return tx_comp_it::TEXTO_TORNEO_ASCENSO_1A_SHORT; }},
    {3007, [] { return tx_comp::TX_COPA_PORTUGAL_NAME; }, [] { return tx_comp::TX_COPA_PORTUGAL_SHORTNAME; }},
    {3008, [] { return tx_comp::TX_COPA_ESCOCIA_NAME; }, [] { return tx_comp::TX_COPA_ESCOCIA_SHORTNAME; }},
    {3009, [] { return tx_comp::TX_COPA_HOLANDA_NAME; }, [] { return tx_comp::TX_COPA_HOLANDA_SHORTNAME; }},
    {3010, [] { return tx_comp::TX_COPA_BELGICA_NAME; }, [] { return tx_comp::TX_COPA_BELGICA_SHORTNAME; }},
    {6004, [] { return tx_comp::TX_LIGA_SM; }, [] { return tx_comp::TX_SIMULADORMUNDIAL; }},
    {6005, [] { return tx_comp::TX_LIGA_SM; }, [] { return tx_comp::TX_SIMULADORMUNDIAL; }},
    {7000, [] { return tx_comp::TX_PREMIOS_NAME; }, [] { return tx_comp::TX_PREMIOS_SHORTNAME; }},
};
}  // namespace

// Walks the table from the top, because its ids are not in order: 1026 stands before 1003, and
// 1016 before 1014. The result points into the constant table, so it stays valid for the whole run
// and must not be freed. An id that is not listed gives null.
const CNombresCompeticion* NombresCompeticion(int32_t id)
{
    // The first entry with the id wins, so a second entry with the same id would never be reached.
    // Ids that share texts still need an entry each, as 6004 and 6005 have.
    for (const CNombresCompeticion& n : kNombres)
        if (n.m_nId == id)
            return &n;
    return nullptr;
}

// Gives the full name, or null for an id outside the table, so callers must test the result before
// using it as a string. For 3001 the search finds the FA Cup entry and its function returns
// TX_FACUP_NAME.
const char* NombreDeTabla(int32_t id)
{
    const CNombresCompeticion* n = NombresCompeticion(id);
    // The stored function runs on each call and reads the text pointer at that moment. Keeping the
    // returned pointer across a change of language could leave a caller with the earlier text.
    return n ? n->m_pfnNombre() : nullptr;
}

// Works like NombreDeTabla but calls the entry's second function. The two names of an entry are
// independent: 1014 takes its full name from tx_MIXED and its short one from tx_comp, and 6004
// gives TX_SIMULADORMUNDIAL here.
const char* NombreCortoDeTabla(int32_t id)
{
    const CNombresCompeticion* n = NombresCompeticion(id);
    // The null test must come first, since an unlisted id has no entry whose function could be
    // called. Such an id, 1027 for example, gives null and not an empty string.
    return n ? n->m_pfnCorto() : nullptr;
}
