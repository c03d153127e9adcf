// SDL2 and FluidSynth, with the two dozen libraries they bring along (sound servers, codecs,
// glib), are loaded when the sound first needs them, on the helper threads that prepare it while
// the intro stands, instead of by the dynamic loader before main(): loading them took as long as
// making the first window. Each of their functions the program calls is defined here with the
// library's own declaration (the compiler holds the two alike) and hands the call on to the
// library's, found once. The program is not linked against either library.
#include <SDL.h>
#include <fluidsynth.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {

// The result is never null: a failure ends the process here, so sdl(), fluidsynth(), find() and
// the forwarders need no error path of their own.
void *load(const char *name)
{
    // RTLD_NOW resolves the library's undefined symbols at once, so a broken installation shows
    // here and not halfway through a later call. RTLD_LOCAL keeps its symbols out of the scope in
    // which other libraries look theirs up; find() therefore asks through the handle.
    void *handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        // As the dynamic loader would have stopped the program at its start.
        std::fprintf(stderr, "tumbelo: %s\n", dlerror());
        // _Exit runs no atexit handlers and no static destructors; the first call may come from a
        // helper thread, and an ordinary exit() would destroy statics that other threads still
        // use.
        std::_Exit(127);
    }
    return handle;
}

void *sdl()
{
    // The initialiser of a local static runs once even when several threads arrive together; the
    // others wait until dlopen is done. The handle is never closed, so the pointers the forwarders
    // keep stay valid until the process ends.
    static void *const handle = load(TUMBELO_SDL2_SONAME);
    return handle;
}

void *fluidsynth()
{
    // A static of its own, so each library loads on the first call to one of its own functions:
    // Microfoon calls only SDL, and recording by itself does not bring FluidSynth in.
    static void *const handle = load(TUMBELO_FLUIDSYNTH_SONAME);
    return handle;
}

// F is the function's pointer type; it cannot be deduced from the arguments, so the caller spells
// it out.
template<class F>
F find(void *library, const char *name)
{
    void *function = dlsym(library, name);
    // Null means the library lacks the name, as an older one may; the process ends before the
    // pointer could be called.
    if (!function) {
        std::fprintf(stderr, "tumbelo: %s\n", dlerror());
        std::_Exit(127);
    }
    // C++ leaves this cast from an object pointer to a function pointer to the implementation;
    // POSIX, which defines dlsym, relies on it.
    return reinterpret_cast<F>(function);
}

} // namespace

// `parameters` and `arguments` bring their own parentheses, so their commas do not split the
// macro's arguments and the call expands to `return function (dev);`. `library` is the name of a
// function, called only while the static is first initialised: a forwarder's first call loads and
// looks up, later ones use the kept pointer. Returning a void expression is allowed, so one form
// serves void functions too.
#define TUMBELO_FORWARD(library, result, name, parameters, arguments) \
    extern "C" result name parameters \
    { \
        static const auto function = find<decltype(&name)>(library(), #name); \
        return function arguments; \
    }

// A newly used function of either library needs a line here, or the program does not link. Only
// real functions can be looked up: SDL_LoadWAV, a macro in SDL.h, is reached through
// SDL_LoadWAV_RW. A forwarder runs on its caller's thread, so SDL_GetError still reports that
// thread's own error.
TUMBELO_FORWARD(sdl, int, SDL_BuildAudioCVT,
                (SDL_AudioCVT * cvt, SDL_AudioFormat src_format, Uint8 src_channels, int src_rate,
                 SDL_AudioFormat dst_format, Uint8 dst_channels, int dst_rate),
                (cvt, src_format, src_channels, src_rate, dst_format, dst_channels, dst_rate))
TUMBELO_FORWARD(sdl, void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev))
TUMBELO_FORWARD(sdl, int, SDL_ConvertAudio, (SDL_AudioCVT * cvt), (cvt))
TUMBELO_FORWARD(sdl, void, SDL_FreeWAV, (Uint8 * audio_buf), (audio_buf))
TUMBELO_FORWARD(sdl, const char *, SDL_GetCurrentAudioDriver, (void), ())
TUMBELO_FORWARD(sdl, const char *, SDL_GetError, (void), ())
TUMBELO_FORWARD(sdl, int, SDL_GetNumAudioDevices, (int iscapture), (iscapture))
TUMBELO_FORWARD(sdl, int, SDL_InitSubSystem, (Uint32 flags), (flags))
TUMBELO_FORWARD(sdl, SDL_AudioSpec *, SDL_LoadWAV_RW,
                (SDL_RWops * src, int freesrc, SDL_AudioSpec *format, Uint8 **audio_buf,
                 Uint32 *audio_len),
                (src, freesrc, format, audio_buf, audio_len))
TUMBELO_FORWARD(sdl, SDL_AudioDeviceID, SDL_OpenAudioDevice,
                (const char *device, int iscapture, const SDL_AudioSpec *desired,
                 SDL_AudioSpec *obtained, int allowed_changes),
                (device, iscapture, desired, obtained, allowed_changes))
TUMBELO_FORWARD(sdl, void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on),
                (dev, pause_on))
TUMBELO_FORWARD(sdl, void, SDL_QuitSubSystem, (Uint32 flags), (flags))
TUMBELO_FORWARD(sdl, SDL_RWops *, SDL_RWFromConstMem, (const void *mem, int size), (mem, size))
TUMBELO_FORWARD(sdl, SDL_bool, SDL_ResetHint, (const char *name), (name))
TUMBELO_FORWARD(sdl, SDL_bool, SDL_SetHint, (const char *name, const char *value), (name, value))
TUMBELO_FORWARD(sdl, SDL_bool, SDL_SetHintWithPriority,
                (const char *name, const char *value, SDL_HintPriority priority),
                (name, value, priority))

TUMBELO_FORWARD(fluidsynth, void, delete_fluid_player, (fluid_player_t * player), (player))
TUMBELO_FORWARD(fluidsynth, void, delete_fluid_settings, (fluid_settings_t * settings), (settings))
TUMBELO_FORWARD(fluidsynth, void, delete_fluid_synth, (fluid_synth_t * synth), (synth))
TUMBELO_FORWARD(fluidsynth, int, fluid_player_add_mem,
                (fluid_player_t * player, const void *buffer, size_t len), (player, buffer, len))
TUMBELO_FORWARD(fluidsynth, int, fluid_player_get_current_tick, (fluid_player_t * player), (player))
TUMBELO_FORWARD(fluidsynth, int, fluid_player_get_status, (fluid_player_t * player), (player))
TUMBELO_FORWARD(fluidsynth, int, fluid_player_play, (fluid_player_t * player), (player))
TUMBELO_FORWARD(fluidsynth, int, fluid_player_set_loop, (fluid_player_t * player, int loop),
                (player, loop))
TUMBELO_FORWARD(fluidsynth, int, fluid_player_stop, (fluid_player_t * player), (player))
TUMBELO_FORWARD(fluidsynth, fluid_log_function_t, fluid_set_log_function,
                (int level, fluid_log_function_t fun, void *data), (level, fun, data))
TUMBELO_FORWARD(fluidsynth, int, fluid_settings_setint,
                (fluid_settings_t * settings, const char *name, int val), (settings, name, val))
TUMBELO_FORWARD(fluidsynth, int, fluid_settings_setnum,
                (fluid_settings_t * settings, const char *name, double val), (settings, name, val))
TUMBELO_FORWARD(fluidsynth, int, fluid_settings_setstr,
                (fluid_settings_t * settings, const char *name, const char *str),
                (settings, name, str))
TUMBELO_FORWARD(fluidsynth, int, fluid_sfloader_set_callbacks,
                (fluid_sfloader_t * loader, fluid_sfloader_callback_open_t open,
                 fluid_sfloader_callback_read_t read, fluid_sfloader_callback_seek_t seek,
                 fluid_sfloader_callback_tell_t tell, fluid_sfloader_callback_close_t close),
                (loader, open, read, seek, tell, close))
TUMBELO_FORWARD(fluidsynth, void, fluid_synth_add_sfloader,
                (fluid_synth_t * synth, fluid_sfloader_t *loader), (synth, loader))
TUMBELO_FORWARD(fluidsynth, int, fluid_synth_all_notes_off, (fluid_synth_t * synth, int chan),
                (synth, chan))
TUMBELO_FORWARD(fluidsynth, int, fluid_synth_all_sounds_off, (fluid_synth_t * synth, int chan),
                (synth, chan))
TUMBELO_FORWARD(fluidsynth, int, fluid_synth_get_active_voice_count, (fluid_synth_t * synth),
                (synth))
TUMBELO_FORWARD(fluidsynth, int, fluid_synth_get_polyphony, (fluid_synth_t * synth), (synth))
TUMBELO_FORWARD(fluidsynth, int, fluid_synth_sfload,
                (fluid_synth_t * synth, const char *filename, int reset_presets),
                (synth, filename, reset_presets))
TUMBELO_FORWARD(fluidsynth, int, fluid_synth_sfunload,
                (fluid_synth_t * synth, int id, int reset_presets), (synth, id, reset_presets))
TUMBELO_FORWARD(fluidsynth, int, fluid_synth_write_float,
                (fluid_synth_t * synth, int len, void *lout, int loff, int lincr, void *rout,
                 int roff, int rincr),
                (synth, len, lout, loff, lincr, rout, roff, rincr))
TUMBELO_FORWARD(fluidsynth, fluid_sfloader_t *, new_fluid_defsfloader,
                (fluid_settings_t * settings), (settings))
TUMBELO_FORWARD(fluidsynth, fluid_player_t *, new_fluid_player, (fluid_synth_t * synth), (synth))
TUMBELO_FORWARD(fluidsynth, fluid_settings_t *, new_fluid_settings, (void), ())
TUMBELO_FORWARD(fluidsynth, fluid_synth_t *, new_fluid_synth, (fluid_settings_t * settings),
                (settings))
