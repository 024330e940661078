// CListaJugadores: every player of a game in 256 buckets by the low byte of
// the id (each sorted by id and searched by halving), with the next free id
// and the ids taken. Loaded from "dbdat\jug00022.fdi" with the editor
// overrides applied.
#pragma once
#include <cstdint>

#include "core/jugador.h"
#include "platform/lienzo/lista.h"

// A player of a bucket or of the transfer and loan lists.
struct CParJugador {
    static constexpr uint32_t kVacio = 4294967295u;  // id of an allocated, empty pair

    uint32_t m_nId = 0;              // player id
    CJugador* m_pJugador = nullptr;  // owned in the player table, not in the other lists
};

class CListaJugadores {
public:
    static constexpr int kNumCubos = 256;
    static constexpr uint32_t kIdInicial = 0xFFFE;  // next free id after a release
    static constexpr uint32_t kNumIds = 65536;
    static constexpr const char* kArchivo = "dbdat\\jug00022.fdi";

    CLista<CParJugador> m_aCubos[kNumCubos];  // bucket b: ids with low byte b, ascending
    uint32_t m_nSiguienteId = kIdInicial;     // raised past every id inserted at or above it
    uint8_t m_aPresencia[kNumIds] = {};       // 1 for every id that is taken
    // Per id, the place in its bucket where a search last found it (checked before use: buckets
    // change as players are filed and removed).
    mutable uint16_t m_aPosicionVista[kNumIds] = {};

    CListaJugadores() = default;
    CListaJugadores(const CListaJugadores&) = delete;
    CListaJugadores& operator=(const CListaJugadores&) = delete;
    ~CListaJugadores();

    // Loads every player of the archive (through the context's archive cache)
    // and applies the editor overrides. A missing archive leaves the table empty.
    void Cargar();
    // Destroys every player, empties the buckets, resets the next id and
    // clears the statistics store of the context.
    void Liberar();
    // Applies every "dbdat\editor\j*.dbc" of more than one byte to its player.
    void AplicarEditor();
    // Destroys the players without a team, keeping the order of each bucket.
    void EliminarSinEquipo();

    // A player by id: at the place in his bucket where the id was last found when it still holds
    // it (inline), by the bucket's search otherwise.
    CJugador* GetJugador(uint32_t id) const
    {
        if (id != 0 && id < kNumIds) {
            const CLista<CParJugador>& cubo = m_aCubos[id % kNumCubos];
            const int visto = m_aPosicionVista[id];
            if (visto < cubo.GetNum() && cubo.GetDatos()[visto].m_nId == id)
                return cubo.GetDatos()[visto].m_pJugador;
        }
        return GetJugadorBuscado(id);
    }
    uint32_t GetIdEquipo(uint32_t id) const;
    int GetNumJugadores() const;
    // Fills the list with every player, bucket 0 first; answers the count.
    int GetTodos(CLista<CJugador*>& lista) const;
    // The smallest id 1..65535 not taken, marked taken; 65536 when all are.
    uint32_t NuevoId();
    void SetPresencia(uint32_t id, uint8_t valor);
    // Files a player (giving him a new id when his is 0 or taken); answers
    // his pair, or null for no player. The table owns him afterwards.
    CParJugador* Insertar(CJugador* jugador);
    // Takes the pair of that id out of its bucket (the player is not
    // destroyed; the id stays taken).
    void Eliminar(uint32_t id);
    // At most `maximo` uninjured players of that (first) nationality, the
    // strongest by the four basic skills first.
    int MejoresDePais(uint8_t nacionalidad, CLista<CJugador*>& lista, int maximo) const;
    // The same for the `n` nationalities from `naciones` on in one walk over the players:
    // listas[i] gets the best of naciones[i] (a nationality asked twice, the same list twice).
    void MejoresDePaises(const uint8_t* naciones, int n, CLista<CJugador*>* listas, int maximo) const;

private:
    int BuscarEnCubo(uint32_t id) const;  // index in bucket id % 256, or -(insertion point) - 1
    CJugador* GetJugadorBuscado(uint32_t id) const;
};
