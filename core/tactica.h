// CTactica: a tactic block of a team (1,876 bytes): a name, eleven player
// entries (one per line-up slot 1..11) and a type. Each entry holds four
// arrays of twenty 16-bit values (the stored positions the tactics editor
// moves) and the slot's attacking and defending points, in the tactic space of
// 454 units along the pitch (from the own goal) by 275 across.
//
// Stream form of an entry (the team archive and the predefined tactic files):
// the 80 values of the four arrays, then attacking x, y and defending x, y,
// each a little-endian i16: 168 bytes.
#pragma once
#include <cstdint>

#include "platform/lienzo/lista.h"

class CNXInputStream;
class CNXOutputStream;
class CLectorRegistro;

struct CEntradaTactica {
    static constexpr int kNumValores = 80;  // four arrays of twenty
    static constexpr int kTamStream = 168;

    int16_t m_aValores[kNumValores];
    int16_t m_nAtaqueX;
    int16_t m_nAtaqueY;
    int16_t m_nDefensaX;
    int16_t m_nDefensaY;

    // Reads or writes the 168-byte stream form; false on a stream error (a
    // failed read leaves the entry as it was).
    bool Leer(CNXInputStream& f);
    bool Leer(CLectorRegistro& f);
    bool Escribir(CNXOutputStream& f) const;

private:
    template <class Flujo>
    bool LeerEntrada(Flujo& f);
};

class CTactica {
public:
    static constexpr int kNumEntradas = 11;
    static constexpr int kTamNombre = 26;    // 25 characters and a terminator
    static constexpr uint8_t kTipoNormal = 2;  // 0 most defensive .. 4 most attacking

    char m_szNombre[kTamNombre];
    CEntradaTactica m_aEntradas[kNumEntradas];  // slot 1 first
    uint8_t m_nTipo;
    uint8_t m_nReservado;

    // The name, cut to 25 characters.
    void SetNombre(const char* nombre);

    // ---- Copies and stream formats (tacticaformatos.cpp) ----
    // Copies the four arrays and the four averages of one entry.
    static void CopiarPosiciones(CEntradaTactica& destino, const CEntradaTactica& origen);
    // One entry in the 168-byte block form: the arrays part (four runs of 40
    // bytes), then the averages part (four values). Each part answers whether
    // the stream reports no error afterwards; a block answers true only when
    // both did, and its averages are not tried after a failed arrays part. A
    // short read keeps the values read before it.
    static bool LeerBloqueArrays(CEntradaTactica& e, CNXInputStream& f);
    static bool EscribirBloqueArrays(const CEntradaTactica& e, CNXOutputStream& f);
    static bool LeerBloqueMedias(CEntradaTactica& e, CNXInputStream& f);
    static bool EscribirBloqueMedias(const CEntradaTactica& e, CNXOutputStream& f);
    static bool LeerBloque(CEntradaTactica& e, CNXInputStream& f);
    static bool EscribirBloque(const CEntradaTactica& e, CNXOutputStream& f);
    // The eleven entries in block form (1,848 bytes; the predefined files and
    // the online team data). The answer is the stream's state after the last
    // entry; name and type are not part of it.
    bool LeerTodas(CNXInputStream& f);
    bool EscribirTodas(CNXOutputStream& f) const;
    // The averages part of the eleven entries (88 bytes); stops at the first
    // entry that fails and answers false.
    bool LeerMedias(CNXInputStream& f);
    bool EscribirMedias(CNXOutputStream& f) const;
    // The editor's board form: per entry 20 records of four u16 (first point
    // x, y, second point x, y), converted to the board and averaged (160
    // bytes an entry, 1,760 in all). The answer is the stream's state after
    // the eleventh entry.
    bool LeerPosiciones(CNXInputStream& f);
    static bool LeerBloqueBaseDatos(CEntradaTactica& e, CNXInputStream& f);
    // Rescales one entry from an a-by-b board to a c-by-d pitch centred on its
    // middle: x becomes c*x/a - c/2, y becomes d/2 - d*y/b (unsigned 32-bit
    // arithmetic, truncating), the averages included.
    static void Escalar(CEntradaTactica& e, int a, int b, int c, int d);
    // Moves 20 x values by dx within 0..maxX and 20 y values by dy within
    // 0..maxY; what a bound cuts off is shared among the values still free,
    // so that their mean follows as closely as the bounds allow.
    static void DesplazarPuntos(int dx, int dy, int16_t* xs, int16_t* ys, int maxX, int maxY);

    // Arrays of an entry: 0 attack x, 1 attack y, 2 defence x, 3 defence y.
    static int16_t* ArrayEntrada(CEntradaTactica& e, int k) { return e.m_aValores + k * kNumZonas; }
    static const int16_t* ArrayEntrada(const CEntradaTactica& e, int k) { return e.m_aValores + k * kNumZonas; }
    static constexpr int kNumZonas = 20;  // ball zones
    static constexpr int kAnchoTablero = 454;
    static constexpr int kAltoTablero = 275;

    // ---- Type and shifts (tacticacpu.cpp) ----
    // Stores the type (0 deepest .. 4 furthest forward) and moves the x of the
    // ten outfield slots' positions by -15, -6, 0, +6 or +15 percent, within
    // 1..430; the averages stay.
    void PonerTipo(int tipo);
    // Copies slot index b's entry over slot index a's.
    void CopiarBloque(int a, int b);
    // Makes (x, y) the slot's average attack (defence) position and moves its
    // 20 positions by the difference, within the board.
    void DesplazarAtaque(int indice, int x, int y);
    void DesplazarDefensa(int indice, int x, int y);

    // ---- A computer team's reorganisation after a sending-off (tacticacpu.cpp) ----
    // Line of a slot index: 3 goalkeeper, 2 defender, 1 midfielder, 0 forward.
    int GetLinea(int indice) const;
    // The slot index (not sent off) of the team's best player of a line by a
    // skill (0 shooting, 1 passing, 2 tackling, 3 goalkeeping); 11 for none.
    int BuscarSustituto(int linea, int criterio, uint32_t equipo) const;
    // Spreads the remaining players of a line across the pitch at one depth.
    void RedistribuirLinea(int linea);
    // The player of slot index s was sent off: a player of another line takes
    // over his block as the score demands, and the lines are spread again.
    void AjustarCPU(int s, uint32_t equipo);
};
static_assert(sizeof(CEntradaTactica) == CEntradaTactica::kTamStream, "a tactic entry is 168 bytes");
static_assert(sizeof(CTactica) == 1876, "a tactic block is 1,876 bytes");

// Copies at most 24 characters of `origen` into a name and always ends it at
// position 24; a null source gives an empty name.
void CopiarNombre24(char* destino, const char* origen);

// The tactic blocks of a team; a new block gets the normal type.
class CListaTacticas : public CLista<CTactica> {
public:
    void SetSize(int n);
};

// Predefined tactics: ten files "tactics\predef.%.3u" numbered 001 to 010
// (tactic n is file n + 1), each eleven entries in slot order.
constexpr int kNumTacticasPredefinidas = 10;
// The formation name of predefined tactic n ("3-4-3" .. "3-3-3-1"), "" beyond.
const char* NombreTacticaPredefinida(int n);
// "tactics\predef.%.3u" of predefined tactic n.
char* RutaTacticaPredefinida(char* buffer, int tam, int n);
// Every point and average of a tactic entry lies on the 454 by 275 board.
bool EntradaEnTablero(const CEntradaTactica& e);
// Reads predefined tactic n's eleven entries. Its file is taken only when it holds exactly the
// eleven blocks and every point and average lies on the board; otherwise false, `entradas` left as
// it was, and a file that is there and does not read (cut short, longer, a point off the board, a
// folder in its place, one the game may not read) said, naming it and why. A missing one says
// nothing.
bool LeerEntradasTacticaPredefinida(int n, CEntradaTactica (&entradas)[CTactica::kNumEntradas]);
// Loads predefined tactic n into a block: its eleven entries and its name, as read above.
// False (block unchanged) for n beyond 9 or a file that was not taken.
bool CargarTacticaPredefinida(int n, CTactica& tactica);
