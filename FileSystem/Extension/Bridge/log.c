/*
 * ntfs-3g's log output, redirected: to the caller's sink as "function: message" lines, and to the
 * capture function of a running maintenance run. ntfs-3g may log on any thread, so the sink and the
 * capture function are read atomically.
 */
#include "bridge_internal.h"

#include <errno.h>
#include <pthread.h>
#include <stdatomic.h>
#include <string.h>

#define LOG_MESSAGE_BYTES 512
#define LOG_LINE_BYTES 640
#define LOG_ERROR_LEVELS (NTFS_LOG_LEVEL_ERROR | NTFS_LOG_LEVEL_PERROR | NTFS_LOG_LEVEL_CRITICAL)
#define LOG_DEFAULT_LEVELS (NTFS_LOG_LEVEL_WARNING | LOG_ERROR_LEVELS)

static _Atomic(ntfsb_log_sink) log_sink;
static _Atomic(ntfsb_log_capture_fn) log_capture;

static int bridge_log_handler(const char *function, const char *file, int line, u32 level,
                              void *data, const char *format, va_list args)
    __attribute__((format(printf, 6, 0)));

static int bridge_log_handler(const char *function, const char *file, int line, u32 level,
                              void *data, const char *format, va_list args) {
    (void)file;
    (void)line;
    (void)data;
    int saved_errno = errno;
    char message[LOG_MESSAGE_BYTES];
    int formatted = vsnprintf(message, sizeof message, format, args);
    if (formatted < 0) {
        errno = saved_errno;
        return 0;
    }
    size_t length = strlen(message);
    bool ended_with_newline = length > 0 && message[length - 1] == '\n';
    while (length > 0 && message[length - 1] == '\n')
        message[--length] = '\0';

    char line_text[LOG_LINE_BYTES];
    const char *name = function ? function : "?";
    if (level & NTFS_LOG_LEVEL_PERROR) {
        errno = saved_errno; /* %m: glibc's thread-safe text of errno */
        snprintf(line_text, sizeof line_text, "%s: %s: %m", name, message);
    } else {
        snprintf(line_text, sizeof line_text, "%s: %s", name, message);
    }

    ntfsb_log_capture_fn capture = atomic_load(&log_capture);
    if (capture) {
        errno = saved_errno; /* a perror message's error text comes from errno */
        capture(level, message, ended_with_newline);
    }
    ntfsb_log_sink sink = atomic_load(&log_sink);
    if (sink)
        sink((level & LOG_ERROR_LEVELS) != 0, line_text);
    errno = saved_errno;
    return formatted;
}

void ntfsb_log_set_capture(ntfsb_log_capture_fn capture) {
    atomic_store(&log_capture, capture);
}

bool ntfsb_log_has_sink(void) {
    return atomic_load(&log_sink) != NULL;
}

void ntfsb_log_use_bridge_handler(void) {
    ntfs_log_set_handler(bridge_log_handler);
}

void ntfsb_log_use_stderr_handler(void) {
    ntfs_log_set_handler(ntfs_log_handler_stderr);
}

void ntfsb_set_log_sink(ntfsb_log_sink sink) {
    atomic_store(&log_sink, sink);
    /* A maintenance run that is capturing keeps the bridge's handler until it ends. */
    if (sink || atomic_load(&log_capture))
        ntfsb_log_use_bridge_handler();
    else
        ntfsb_log_use_stderr_handler();
}

static pthread_once_t global_init_once = PTHREAD_ONCE_INIT;

static void global_init(void) {
    ntfs_set_locale();
    ntfs_set_char_encoding("UTF-8");
    if (ntfsb_log_has_sink())
        ntfsb_log_use_bridge_handler();
    else
        ntfsb_log_use_stderr_handler();
    ntfs_log_set_levels(LOG_DEFAULT_LEVELS);
}

void ntfsb_global_init(void) {
    pthread_once(&global_init_once, global_init);
}
