# For the tests that are scripts, which end with `exit $status`.
status=0

# expect CODE PATTERN COMMAND...: the pattern must match all that the command prints.
expect() {
  local code=$1 pattern=$2 output
  shift 2
  output=$("$@" 2>&1)
  if [[ $? != "$code" || $output != $pattern ]]; then
    echo "FAILED: $* should exit $code and print '$pattern'; it printed '$output'"
    status=1
  fi
}
