// CLigaBase: a double round-robin league of a fixed team list whose fixtures (teams and one date per
// match) a derived division fills from its own table: on top of the shared league, the standings
// order of the French, German and small-country divisions, the final table over every match
// record, the goalkeeper award, the disciplinary counts and the league's saved part. The divisions
// settle their seasons themselves.
#pragma once
#include <cstdint>

#include "competitions/ligadoblevuelta.h"

class CLigaBase : public CLigaDobleVuelta {
public:
    explicit CLigaBase(const int32_t& id);
    ~CLigaBase() override;

    // ---- Standings ----
    // The table over every match record of the calendar (the season's final table).
    void OrdenFinal(CListaIdsEquipo& lista);
    // Points of a team over the whole calendar.
    int PuntosFinales(uint32_t equipo);
    // The final table once the calendar is played whole by at least `minimo` teams; false before.
    bool TablaFinalCompleta(CListaIdsEquipo& t, int minimo);

    // ---- Awards ----
    // Fewest goals against among the goalkeepers of more than 19 matches.
    uint16_t GetMejorPorteroLiga(int& goles) override;

    // ---- What the divisions and cups of one country read of each other ----
    virtual uint16_t GetClasificadoEuropa(int) { return 0; }
    virtual void SetClasificadoEuropa(int, uint16_t) {}
    // The i-th (0..2) Champions League place of a first division; 0 elsewhere.
    virtual uint16_t GetPlazaCampeones(int) { return 0; }
    virtual void GetDescendidosLiga(uint16_t& a, uint16_t& b, uint16_t& c) { a = b = c = 0; }
    virtual void GetAscendidosLiga(uint16_t& a, uint16_t& b, uint16_t& c) { a = b = c = 0; }

    // ---- Root answers ----
    bool Guardar(CNXOutputStream& fichero) override;
    bool Cargar(CNXInputStream& fichero) override;
    void AlExpulsar(CJugador* pJugador) override;
    void AlLesionar(CJugador* pJugador) override;
    void AlAmonestacionesPartido(CJugador* pJugador, int amonestaciones, int32_t nIgnorado) override;
    void AnadirEstado(char* texto, int32_t nIgnorado1, int32_t nIgnorado2) override;
    bool EsLiga(int grupo) override;

    // Whether the caution count reached by one more booking means a ban (4, 8, 11, 13, 15 and on).
    static bool SancionPorAmonestaciones(int cuenta);

protected:
    // The tag of the saved part (its letters; the byte 0x1A follows on disk).
    virtual const char* EtiquetaBase() const = 0;
};
