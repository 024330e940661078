// The networked match's messages on the wire: little-endian words, ground positions in 1/256 m and
// headings in 1/1024 rad as int16, and the checked readers a follower and the authoritative side use
// before trusting anything a peer sent. The follower's queues live here too.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

struct SMensajeSonidoRed;

namespace red {

// Message types.
enum : int {
    kEstadoJugador = 0, kEstadoJugadorYa = 1, kEstadoLinier = 2, kEstadoArbitro = 3, kLoteBalon = 5,
    kListo = 6, kMenuAbierto = 7, kMenuPausa = 8, kTeclas = 9, kControl = 11, kEstadoPartido = 13,
    kCamaraLibre = 14, kReloj = 15, kMarcador = 16, kPoseedor = 17, kLatido = 18, kPlano = 19,
    kRepeticion = 20, kChute = 21, kPareja = 22, kReceptor = 23, kSalto = 24, kMarcaSuelo = 25,
    kPuntoComentario = 28, kEnergia = 47, kTanda = 48, kSucesoPartido = 49,
};

constexpr int kMaxMuestrasLote = 4;
constexpr int kBytesMuestra = 24;
// The largest message of the table (a full ball batch).
constexpr size_t kMaxBytesMensaje = 104;
// Where a ground position may lie: an int16 in 1/256 m holds +-128 m.
constexpr float kMaxCoordenada = 127.99f;
// Longest match tick a message may name (a long match with extra time and a shoot-out is far
// below: 2 x 60 min x 1,800 ticks).
constexpr int32_t kMaxTick = 1 << 26;

// Word and field access; readers take a length and never read past it.
void EscribirU32(uint8_t* p, uint32_t v);
void EscribirI16(uint8_t* p, int16_t v);
void EscribirF32(uint8_t* p, float v);
uint32_t LeerU32(const uint8_t* p);
int16_t LeerI16(const uint8_t* p);
float LeerF32(const uint8_t* p);
// The type of a message (low 7 bits of its first word); -1 when shorter than a word.
int TipoMensaje(const uint8_t* p, size_t n);
// The exact size of a message of fixed size; 0 for a type of variable size (5) or unknown.
size_t BytesMensaje(int tipo);
// True when n bytes are a valid size for that type (5: 8 + 24 k, k = 1 to 4).
bool LongitudValida(int tipo, size_t n);
// Position and heading as they travel (truncated) and back.
int16_t CoordenadaRed(float metros);
int16_t AnguloRed(float radianes);
float AnguloDeRed(int16_t v);  // normalised into -pi..pi

// A ball sample and a batch of them (message 5).
struct SMuestraBalon {
    uint8_t bOculto = 0;
    float x = 0.0f, y = 0.0f, z = 0.0f;
    float fGiro = 0.0f;
    int32_t nTick = 0;
};
struct SLoteBalon {
    int32_t nTick = 0;
    int nMuestras = 0;
    SMuestraBalon a[kMaxMuestrasLote];
};
std::vector<uint8_t> EmpaquetarLoteBalon(const SLoteBalon& l);
// False for a wrong size, a count outside 1 to 4, a tick out of range or going back, or a sample
// off the ground's range or not a number.
bool LeerLoteBalon(const uint8_t* p, size_t n, SLoteBalon& l);

// A human's received state (messages 0 to 3): kind 2 a player, 3 the referee, 4 a linesman.
struct SEstadoHumanoRed {
    int nTipo = 0;
    int nEquipo = 0;   // player: team index; linesman: 1 or 2
    int nJugador = 0;  // player index in the team
    int32_t nTick = 0;
    float x = 0.0f, y = 0.0f, fRumbo = 0.0f;
    int nRegistro = 0;
    int nFrame = 0;
    uint8_t bYa = 0;   // applied at once, no blend
};
// Messages 2 and 3: word with frame and record (and the linesman's number), heading, x, y and the
// apply-at-once byte.
std::vector<uint8_t> EmpaquetarOficial(int tipo, int numero, int registro, int frame, float rumbo, float x, float y,
                                       bool ya);
// Messages 0 to 3 read into a state; false for a bad size, a team, player or linesman out of range
// (`jugadores`: players of a team) or a position off the ground's range.
bool LeerEstadoHumano(const uint8_t* p, size_t n, int jugadores, SEstadoHumanoRed& e);

// Message 14: where the match camera stands (eye, target, glide rate and zoom) and a value kept
// with it. The reader refuses values that are not numbers, a place beyond 1 km of the centre, a
// negative glide rate or zoom.
struct SCamaraRed {
    float afOjo[3] = {};
    float afObjetivo[3] = {};
    float fAngular = 0.0f;
    float fZoom = 0.0f;
    int32_t nValor = 0;
};
std::vector<uint8_t> EmpaquetarCamara(const SCamaraRed& c);
bool LeerCamara(const uint8_t* p, size_t n, SCamaraRed& c);

// Message 20: the goal replay shown in the window: mode 0 off, 1 on, 2 on with the goal's data
// (the pass as the value, the goal index 0 at -x and 1 at +x, where the ball crossed the line).
// Its spare byte +7 carries the replay view the authority's user picked, so that a follower shows
// the same: low four bits the view plus one (0 the user's camera type, 1 to 9 the replay camera's
// views), bit 4 the end of the replayed goal those views look at (0 at -x, 1 at +x). A peer that
// predates it writes 0 there (the camera type's view) and reads past it.
struct SRepeticionRed {
    int nModo = 0;
    int nValor = 0;
    int nPorteria = 0;
    float afBalon[3] = {};
    int nVista = -1;          // -1 the camera type's view, 0..8 a replay view
    int nPorteriaVista = 0;   // the replayed goal's end the views frame
};
std::vector<uint8_t> EmpaquetarRepeticion(const SRepeticionRed& r);
// False for a size other than 20 bytes, a mode above 2, a pass above 5, a goal index above 1, a
// ball off the ground's range, or a view byte with a view above 9 or bits 5 to 7 set.
bool LeerRepeticion(const uint8_t* p, size_t n, SRepeticionRed& r);

// Message 21: an aimed kick (the flag clear: the aim is over, the other fields zero).
struct SChuteRed {
    int32_t nTick = 0;
    float afObjetivo[3] = {};
    float fCurva = 0.0f;
    float fElevacion = 0.0f;
    int32_t nPotencia = 0;
    float afPaso[3] = {};
    uint8_t bChute = 0;
};
std::vector<uint8_t> EmpaquetarChute(const SChuteRed& c);
// False for a tick out of range, a value that is not a number, a target off the ground's range,
// an elevation outside 0 to pi, a power outside 0 to 1,000 or a step longer than 2 m.
bool LeerChute(const uint8_t* p, size_t n, SChuteRed& c);

// Message 22: the players' pair (a kind of 2 bits and two players by team and index; none when
// absent). `jugadores`: players of a team.
struct SParejaRed {
    bool bHay = false;
    int nTipo = 0;
    int anEquipo[2] = {};
    int anJugador[2] = {};
};
uint32_t PalabraPareja(const SParejaRed& p);
// False for bits above 25, or a team above 1 or a player index of `jugadores` or more.
bool LeerPareja(uint32_t w, int jugadores, SParejaRed& p);

// Message 48: the shoot-out's ring of kick results (ten and the two bytes after it) and where the
// next result goes.
struct STandaRed {
    uint8_t a[12] = {};
    int32_t nIndice = 0;
};
std::vector<uint8_t> EmpaquetarTanda(const STandaRed& t);
// False for an index outside 0 to 10 or a result other than 0 or 1 among the ten kicks.
bool LeerTanda(const uint8_t* p, size_t n, STandaRed& t);

// An entry of the match record as the authoritative machine writes it (a message of our own, 20
// bytes: +4 byte kind, +5 byte side, +6 u16 player id, +8 int slot of his side's record, +12 int
// minute, +16 int the card's event code), so that a follower's record holds the same bookings,
// sending-offs, injuries and shoot-out goals by player and minute.
struct SSucesoRed {
    enum : uint8_t { kTarjeta = 1, kLesion = 2, kGolTanda = 3 };
    uint8_t nTipo = 0;
    uint8_t nLado = 0;
    uint16_t nJugador = 0;
    int32_t nRanura = 0;
    int32_t nMinuto = 0;
    int32_t nCodigo = 0;
};
// The slots a side's record may name (the record itself refuses one it does not hold).
constexpr int kMaxRanurasSuceso = 64;
std::vector<uint8_t> EmpaquetarSuceso(const SSucesoRed& s);
// False for another kind, a side other than 0 or 1, no player, a slot outside the record (an
// injury's), a minute outside 0 to 1,000 or a card code other than 3 to 5.
bool LeerSuceso(const uint8_t* p, size_t n, SSucesoRed& s);

// The match-sound messages 26 to 46 in their table layouts, and back (with the receiver's checks:
// a message 26 naming no flag, 27 of another sub-kind, 28 of another slot than 9 to 11, 37 of another
// team code are refused).
std::vector<uint8_t> EmpaquetarSonido(const SMensajeSonidoRed& m);
bool LeerSonido(const uint8_t* p, size_t n, SMensajeSonidoRed& m);

// One of the follower's queues: copies kept oldest first, a bounded number of them (a peer that
// floods the follower loses its newest entries, never the follower its memory).
template <typename T>
class CColaRed {
public:
    static constexpr size_t kMaxEntradas = 4096;
    bool Anadir(const T& e)
    {
        if (m_a.size() >= kMaxEntradas)
            return false;
        m_a.push_back(e);
        return true;
    }
    bool Vacia() const { return m_a.empty(); }
    size_t Tamano() const { return m_a.size(); }
    const T& Primero() const { return m_a.front(); }
    void Quitar() { m_a.pop_front(); }
    // The oldest entry taken out into `e`; false (and `e` untouched) when there is none.
    bool Sacar(T& e)
    {
        if (m_a.empty())
            return false;
        e = m_a.front();
        m_a.pop_front();
        return true;
    }
    void Vaciar() { m_a.clear(); }

private:
    std::deque<T> m_a;
};

// An index entry: the tick and the queue it points into (1 ball, 2 player, 3 referee, 4 linesman,
// 5 camera shot).
struct SIndiceRed {
    int32_t nTick = 0;
    int nTipo = 0;
};
// A camera shot: the 52 bytes of message 19 after its tick.
struct STomaRed {
    uint8_t a[52] = {};
};
using CColaIndiceRed = CColaRed<SIndiceRed>;
using CColaMuestrasBalon = CColaRed<SLoteBalon>;
using CColaEstadosHumano = CColaRed<SEstadoHumanoRed>;
using CColaTomas = CColaRed<STomaRed>;

// A blended move of a player or official towards a received state.
struct STransicionRed {
    int nTicks = 0;
    float dx = 0.0f, dy = 0.0f, dRumbo = 0.0f;
    float x = 0.0f, y = 0.0f, fRumbo = 0.0f;
};

}  // namespace red
