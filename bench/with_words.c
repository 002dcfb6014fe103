/* with_words FILE PROGRAM [ARG...]: runs PROGRAM with ARG... followed by the
 * NUL-separated words in FILE. A timer that takes the command in its own
 * arguments cannot pass a long input, since the kernel limits each argument
 * to 128 KiB; this step replaces itself with the program, so each measured
 * run costs one extra exec of a small static program. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char **argv) {
  if (argc < 3) {
    fputs("usage: with_words FILE PROGRAM [ARG...]\n", stderr);
    return 2;
  }
  FILE *f = fopen(argv[1], "rb");
  if (f == NULL) {
    perror(argv[1]);
    return 2;
  }
  size_t size = 0, cap = 1 << 20;
  char *text = malloc(cap + 1);
  size_t n;
  while (text != NULL && (n = fread(text + size, 1, cap - size, f)) > 0) {
    size += n;
    if (size == cap) text = realloc(text, (cap *= 2) + 1);
  }
  fclose(f);
  if (text == NULL) return 2;
  text[size] = '\0';

  size_t words = 0;
  for (size_t i = 0; i < size; ++i) words += text[i] == '\0';
  if (size > 0 && text[size - 1] != '\0') ++words;

  int fixed = argc - 2;
  char **args = malloc((fixed + words + 1) * sizeof *args);
  if (args == NULL) return 2;
  for (int i = 0; i < fixed; ++i) args[i] = argv[i + 2];
  size_t k = fixed;
  for (size_t i = 0; i < size; i += strlen(text + i) + 1) args[k++] = text + i;
  args[k] = NULL;
  execv(args[0], args);
  perror(args[0]);
  return 127;
}
