/*
 * Unicode normalisation of names crossing the bridge, over ICU: composed (NFC) into ntfs-3g, the
 * host's form out of it.
 *
 * ICU is loaded the first time a name that is not plain ASCII needs it, not when the process
 * starts: most runs of the check and many mounts never meet such a name, and loading ICU's
 * libraries is most of a short process's start-up.
 */
#include "bridge_internal.h"

#include <dlfcn.h>
#include <errno.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stdlib.h>
#include <string.h>

#include <unicode/unorm2.h>
#include <unicode/ustring.h>
#include <unicode/uvernum.h>

/* ICU's symbols carry its major version (u_strFromUTF8_72): the headers rename them. */
#define NAME_OF(symbol) #symbol
#define SYMBOL_NAME(symbol) NAME_OF(symbol)
#define ICU_LIBRARY "libicuuc.so." SYMBOL_NAME(U_ICU_VERSION_MAJOR_NUM)

/* The ICU functions the bridge calls; all set, or the library was not there. */
static struct {
    __typeof__(u_strFromUTF8) *from_utf8;
    __typeof__(u_strToUTF8) *to_utf8;
    __typeof__(unorm2_normalize) *normalize;
    __typeof__(unorm2_getNFCInstance) *nfc;
    __typeof__(unorm2_getNFDInstance) *nfd;
} icu;
static pthread_once_t icu_once = PTHREAD_ONCE_INIT;

static void load_icu(void) {
    void *library = dlopen(ICU_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        ntfs_log_error("Names outside ASCII cannot be converted: %s\n", dlerror());
        return;
    }
    __typeof__(icu) found = {
        .from_utf8 = (__typeof__(icu.from_utf8))dlsym(library, SYMBOL_NAME(u_strFromUTF8)),
        .to_utf8 = (__typeof__(icu.to_utf8))dlsym(library, SYMBOL_NAME(u_strToUTF8)),
        .normalize = (__typeof__(icu.normalize))dlsym(library, SYMBOL_NAME(unorm2_normalize)),
        .nfc = (__typeof__(icu.nfc))dlsym(library, SYMBOL_NAME(unorm2_getNFCInstance)),
        .nfd = (__typeof__(icu.nfd))dlsym(library, SYMBOL_NAME(unorm2_getNFDInstance)),
    };
    if (!found.from_utf8 || !found.to_utf8 || !found.normalize || !found.nfc || !found.nfd) {
        ntfs_log_error("Names outside ASCII cannot be converted: %s lacks a function\n",
                       ICU_LIBRARY);
        dlclose(library);
        return;
    }
    icu = found; /* the library stays loaded for the life of the process */
}

/* Whether ICU is loaded, loading it on the first call. */
static bool icu_loaded(void) {
    pthread_once(&icu_once, load_icu);
    return icu.normalize != NULL;
}

static _Atomic(int) name_form = NTFSB_NAME_FORM_STORED;

void ntfsb_set_name_form(ntfsb_name_form form) {
    atomic_store(&name_form, (int)form);
}

ntfsb_name_form ntfsb_get_name_form(void) {
    return (ntfsb_name_form)atomic_load(&name_form);
}

static char *copy_text(const char *text, size_t length) {
    char *copy = malloc(length + 1);
    if (!copy) {
        errno = ENOMEM;
        return NULL;
    }
    memcpy(copy, text, length);
    copy[length] = '\0';
    return copy;
}

static bool is_ascii(const char *text, size_t length) {
    for (size_t i = 0; i < length; i++)
        if ((unsigned char)text[i] >= 0x80)
            return false;
    return true;
}

static int errno_of(UErrorCode status) {
    if (status == U_MEMORY_ALLOCATION_ERROR)
        return ENOMEM;
    if (status == U_INVALID_CHAR_FOUND || status == U_ILLEGAL_CHAR_FOUND ||
        status == U_TRUNCATED_CHAR_FOUND)
        return EILSEQ;
    return EINVAL;
}

/* UTF-8 to UTF-16; a malloc'd buffer, its length in *units. */
static UChar *to_utf16(const char *text, int32_t length, int32_t *units, UErrorCode *status) {
    int32_t needed = 0;
    icu.from_utf8(NULL, 0, &needed, text, length, status);
    if (*status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(*status))
        return NULL;
    *status = U_ZERO_ERROR;
    UChar *buffer = malloc(((size_t)needed + 1) * sizeof *buffer);
    if (!buffer) {
        *status = U_MEMORY_ALLOCATION_ERROR;
        return NULL;
    }
    icu.from_utf8(buffer, needed + 1, units, text, length, status);
    if (U_FAILURE(*status)) {
        free(buffer);
        return NULL;
    }
    return buffer;
}

static UChar *normalize(const UNormalizer2 *form, const UChar *text, int32_t units, int32_t *out,
                        UErrorCode *status) {
    int32_t needed = icu.normalize(form, text, units, NULL, 0, status);
    if (*status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(*status))
        return NULL;
    *status = U_ZERO_ERROR;
    UChar *buffer = malloc(((size_t)needed + 1) * sizeof *buffer);
    if (!buffer) {
        *status = U_MEMORY_ALLOCATION_ERROR;
        return NULL;
    }
    *out = icu.normalize(form, text, units, buffer, needed + 1, status);
    if (U_FAILURE(*status)) {
        free(buffer);
        return NULL;
    }
    return buffer;
}

static char *to_utf8(const UChar *text, int32_t units, UErrorCode *status) {
    int32_t needed = 0;
    icu.to_utf8(NULL, 0, &needed, text, units, status);
    if (*status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(*status))
        return NULL;
    *status = U_ZERO_ERROR;
    char *buffer = malloc((size_t)needed + 1);
    if (!buffer) {
        *status = U_MEMORY_ALLOCATION_ERROR;
        return NULL;
    }
    icu.to_utf8(buffer, needed + 1, NULL, text, units, status);
    if (U_FAILURE(*status)) {
        free(buffer);
        return NULL;
    }
    buffer[needed] = '\0';
    return buffer;
}

enum normal_form { COMPOSED, DECOMPOSED };

/* `name` in `form`; invalid UTF-8 fails with EILSEQ, and any name outside ASCII with ENOSYS
 * when ICU could not be loaded. */
static char *normalized(const char *name, enum normal_form normal_form) {
    if (!name) {
        errno = EINVAL;
        return NULL;
    }
    size_t length = strlen(name);
    if (is_ascii(name, length))
        return copy_text(name, length);
    if (length > INT32_MAX / 4) {
        errno = ENAMETOOLONG;
        return NULL;
    }
    if (!icu_loaded()) {
        errno = ENOSYS;
        return NULL;
    }
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2 *form = normal_form == COMPOSED ? icu.nfc(&status) : icu.nfd(&status);
    int32_t units = 0, normal_units = 0;
    UChar *utf16 = form ? to_utf16(name, (int32_t)length, &units, &status) : NULL;
    UChar *normal = utf16 ? normalize(form, utf16, units, &normal_units, &status) : NULL;
    char *result = normal ? to_utf8(normal, normal_units, &status) : NULL;
    free(utf16);
    free(normal);
    if (!result)
        errno = errno_of(status);
    return result;
}

char *ntfsb_name_to_library(const char *name) {
    return normalized(name, COMPOSED);
}

char *ntfsb_name_to_host(const char *name) {
    if (ntfsb_get_name_form() == NTFSB_NAME_FORM_DECOMPOSED)
        return normalized(name, DECOMPOSED);
    if (!name) {
        errno = EINVAL;
        return NULL;
    }
    return copy_text(name, strlen(name));
}
