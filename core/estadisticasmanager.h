// CEstadisticasManager: one records block of a human manager: the season's
// attendances, biggest wins and defeats, league goals and results, money, the
// most expensive signing and sale, and a best eleven of his squad. Each record
// keeps who set it (CMarcaManager).
//
// The data, the reset and the stream live with the database records; the
// steps that fill the block from a match, a squad or a transfer are the club
// model's (club/estadisticasmanager.cpp).
#pragma once
#include <cfloat>
#include <cstdint>

#include "core/marcador.h"
#include "core/marcamanager.h"

class CEquipo;
class CJugador;
class CNXInputStream;
class CNXOutputStream;

// A value of the records block with the reference of who set it.
template <class T>
struct CRecordManager {
    T m_Valor{};
    CMarcaManager m_Marca;
};

// One line-up slot of the best eleven (entry j stands for slot j + 1).
struct COnceManager {
    static constexpr int kTamNombre = 32;

    char m_szNombre[kTamNombre] = {};  // short name, 32 bytes on disk; "" = empty slot
    uint32_t m_nValoracion = 0;        // average of his four basic skills
    uint32_t m_nDemarcacion = 0;       // 0 goalkeeper .. 3 forward
    uint32_t m_nNacionalidad = 0;      // country code
    uint32_t m_nExtendido = 0;         // 1 when the player is left-footed
};

class CEstadisticasManager {
public:
    static constexpr int kNumOnce = 11;
    static constexpr uint32_t kAsistenciaMinimaInicial = 100000000;
    static constexpr uint32_t kSegundoValorInicial = 200;

    uint32_t m_nPartidosCasa = 0;      // home matches this season (wraps to 1)
    uint32_t m_nAsistenciaTotal = 0;   // spectators over the home matches
    CRecordManager<uint32_t> m_AsistenciaMaxima;
    CRecordManager<uint32_t> m_AsistenciaMinima;
    CRecordManager<uint32_t> m_AsistenciaMedia;
    CRecordManager<CMarcador> m_VictoriaLocal;
    CRecordManager<CMarcador> m_DerrotaLocal;
    CRecordManager<CMarcador> m_VictoriaVisitante;
    CRecordManager<CMarcador> m_DerrotaVisitante;
    CRecordManager<uint32_t> m_GolesFavorLiga;
    CRecordManager<uint32_t> m_GolesContraLiga;
    CRecordManager<float> m_Ingresos;  // season income, pesetas
    CRecordManager<float> m_Gastos;    // season expenses, pesetas
    CRecordManager<float> m_Saldo;     // income - expenses; the lowest float until the first match
    CRecordManager<float> m_FichajeMasCaro;  // fee, pesetas
    CRecordManager<float> m_VentaMasCara;    // fee, pesetas
    CRecordManager<uint32_t> m_Valor1;  // the season's league points: the most
    CRecordManager<uint32_t> m_Valor2;  // the same points: the fewest (kSegundoValorInicial until set)
    CRecordManager<uint32_t> m_VictoriasLiga;
    CRecordManager<uint32_t> m_DerrotasLiga;
    CRecordManager<uint32_t> m_EmpatesLiga;
    CRecordManager<uint32_t> m_Valor3;  // league matchdays at the head of the table
    COnceManager m_aOnce[kNumOnce];

    CEstadisticasManager() { Iniciar(); }

    // Back to the values of a new season (references cleared).
    void Iniciar();

    // ---- Steps of the club model (club/estadisticasmanager.cpp) ----
    // The records of the match just played (the context's current match) by
    // team T.
    void ActualizarPartido(CEquipo& equipo);
    // Home matches and attendance total to 0, then the best eleven.
    void IniciarRegistro(CEquipo& equipo);
    // Fills the best eleven from the team's squad.
    void Registrar(CEquipo& equipo);
    // A signing / a sale by the player's agreed contract fee.
    void RegistrarFichaje(const CJugador& jugador);
    void RegistrarVenta(const CJugador& jugador);
    // A season's block, ending, kept in this one (the global block): each record the season beat
    // takes its value and who set it (the highest attendance, the lowest, the best average, the
    // biggest results, the dearest signing and sale, the best income, expenses and profit, the most
    // goals for and against, points, wins, defeats and draws, the fewest points, the most matchdays
    // as leader), and each entry of the best eleven a better-rated player the eleven does not name.
    void SumarTemporada(const CEstadisticasManager& temporada);

    // ---- Stream ----
    // Field by field (see the .cpp for the order). Both answer false, with the
    // stream back where it was and the block unchanged, on a short transfer.
    bool Escribir(CNXOutputStream& f) const;
    bool Leer(CNXInputStream& f);
    // The same for a block inside an enclosing record: a short transfer throws
    // an int; a failed read leaves the block unchanged.
    void EscribirOrThrow(CNXOutputStream& f) const;
    void LeerOrThrow(CNXInputStream& f);
};
