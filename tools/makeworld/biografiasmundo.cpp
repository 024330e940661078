// The sample world's biography archive: templates filled per player and the archive.
#include "tools/makeworld/biografiasmundo.h"

#include <algorithm>

#include "core/claves.h"
#include "core/escritorfdi.h"
#include "tools/makeworld/azarmundo.h"

namespace {

// Templates: {N} full name, {A} birth year, {P} country, {C} club, {D}
// position, {S} shirt number.
const char* const kOrigen[] = {
    "{N} nació en {P} en {A}.",
    "Nacido en {P} en {A}, {N} se formó en las categorías inferiores de un modesto club de su ciudad.",
    "{N} ({P}, {A}) empezó a jugar al fútbol en la calle antes de entrar en una escuela de fútbol.",
    "Hijo de un antiguo jugador aficionado, {N} vino al mundo en {P} en {A}.",
};
// Starts with a space because it is appended straight after the opening sentence with no
// separator.
const char* const kCarrera[] = {
    " Hoy es {D} de {C}, donde se ha ganado el respeto de la afición.",
    " Llegó a {C} tras varias temporadas en divisiones inferiores y pronto se hizo con un puesto de {D}.",
    " En {C} juega de {D} y es una de las piezas clave del equipo.",
    " Su fichaje por {C} fue una de las operaciones más comentadas del verano; allí juega de {D}.",
};
// The row is the line (0 to 3) and the column a random draw. These sentences open the second
// paragraph, right after the '\r', so they carry no leading space.
const char* const kEstilo[4][2] = {
    {"Destaca por sus reflejos bajo los palos y por su seguridad en el juego aéreo.",
     "Es un portero sobrio que transmite tranquilidad a toda su defensa."},
    {"Es contundente en el cruce y muy fuerte por alto.",
     "Su lectura del juego le permite anticiparse a los delanteros rivales."},
    {"Tiene una gran visión de juego y un pase preciso.",
     "Su despliegue físico le permite ayudar tanto en defensa como en ataque."},
    {"Tiene olfato de gol y un buen remate de cabeza.",
     "Su velocidad y su regate desequilibran a cualquier defensa."},
};
const char* const kCierre[] = {
    " Lleva el dorsal {S}.",
    " La afición corea su nombre cada vez que salta al campo con el dorsal {S}.",
};
// Has no {S} mark, so it also suits a player without a shirt number.
const char* const kCierreExtranjero = " Es uno de los jugadores extranjeros más valorados del campeonato.";

// The search resumes after the inserted value, so a value that contains its own mark is not
// expanded again and the loop ends. Text inserted by one call is still scanned by the later calls
// for other marks.
void Sustituir(std::string& texto, const char* marca, const std::string& valor)
{
    const std::string m(marca);
    for (std::size_t p = texto.find(m); p != std::string::npos; p = texto.find(m, p + valor.size()))
        texto.replace(p, m.size(), valor);
}

}  // namespace

const char* PuestoBiografiaMundo(int demarcacion)
{
    // A line outside 0..3 falls back to index 2, the midfielder: both -1 and 4 give
    // "centrocampista".
    static const char* const kPuestos[4] = {"portero", "defensa", "centrocampista", "delantero"};
    return kPuestos[demarcacion >= 0 && demarcacion < 4 ? demarcacion : 2];
}

std::string TextoBiografiaMundo(uint32_t semilla, const SBiografiaMundo& b)
{
    // The generator depends only on the seed and the player's id, so a biography does not change
    // with the other players or with their order. The draws below are taken in sequence: adding or
    // moving one changes the texts of existing worlds.
    CAzarMundo azar((static_cast<uint64_t>(semilla) << 16) ^ (static_cast<uint64_t>(b.id) * 0x27D4EB2Full) ^ 0xB10ull);
    std::string texto = kOrigen[azar.Entero(4)];
    texto += kCarrera[azar.Entero(4)];
    texto += '\r';
    // Uses the same fallback as the position word, so that the style sentence and {D} describe the
    // same line.
    const int linea = b.demarcacion >= 0 && b.demarcacion < 4 ? b.demarcacion : 2;
    texto += kEstilo[linea][azar.Entero(2)];
    // The foreign player's sentence takes precedence over the shirt number; a home player with
    // number 0 gets no closing sentence.
    if (b.extranjero)
        texto += kCierreExtranjero;
    else if (b.dorsal > 0)
        texto += kCierre[azar.Entero(2)];
    Sustituir(texto, "{N}", b.completo);
    Sustituir(texto, "{A}", std::to_string(b.ano));
    Sustituir(texto, "{P}", b.pais);
    Sustituir(texto, "{C}", b.club);
    Sustituir(texto, "{D}", PuestoBiografiaMundo(linea));
    Sustituir(texto, "{S}", std::to_string(b.dorsal));
    return texto;
}

bool EscribirBiografiasMundo(uint32_t semilla, std::vector<SBiografiaMundo> biografias)
{
    // The vector is taken by value, so sorting it leaves the caller's order alone.
    std::sort(biografias.begin(), biografias.end(),
              [](const SBiografiaMundo& a, const SBiografiaMundo& b) { return a.id < b.id; });
    CEscritorFDI archivo;
    for (const SBiografiaMundo& b : biografias) {
        std::string texto = TextoBiografiaMundo(semilla, b);
        // The length field has 16 bits. The cut comes before the key is applied and the length
        // written, so that all three agree on the size.
        if (texto.size() > 0xFFFF)
            texto.resize(0xFFFF);
        AplicarClaveTextos(texto.data(), static_cast<int>(texto.size()));
        std::vector<uint8_t> registro;
        registro.reserve(texto.size() + 2);
        // Low byte first, and not covered by the key: a text of 300 bytes (0x012C) starts with 2C
        // 01.
        registro.push_back(static_cast<uint8_t>(texto.size() & 0xFF));
        registro.push_back(static_cast<uint8_t>(texto.size() >> 8));
        registro.insert(registro.end(), texto.begin(), texto.end());
        archivo.Anadir(b.id, b.nombre, registro);
    }
    return archivo.Grabar("dbdat\\jug99022.fdi");
}
