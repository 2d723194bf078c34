#!/usr/bin/perl
# Reads `tmux capture-pane -p -e` and prints each row as its text, then a line of its
# cells' colours and attributes ("fg/bg+flags*count" runs), so that two ways of sending
# the same screen compare equal. The terminal's default colours count as white on black,
# as the program assumes them on terminals with eight colours; a blank's foreground,
# which shows nowhere, is left out. Cells the terminal erased rather than wrote are
# missing from the capture at a row's end: they count as blanks of the row's last
# colours. Arguments: WIDTH, then rows whose characters from a column on are masked
# (the clock, the free memory): ROW:COLUMN ...
use strict;
use warnings;
binmode STDIN, ':encoding(UTF-8)';
binmode STDOUT, ':encoding(UTF-8)';

my $width = shift @ARGV;
my %mask;
for (@ARGV) { my ($r, $c) = split /:/; $mask{$r} = $c; }
my ($fg, $bg, $bold, $rev) = (-1, -1, 0, 0);
my $row = 0;
my @rows = <STDIN>;
for my $line (@rows) {
  chomp $line;
  my ($text, @cells) = ('');
  while (length $line) {
    if ($line =~ s/^\e\[([0-9;]*)m//) {
      my @p = split /;/, ($1 eq '' ? '0' : $1);
      while (@p) {
        my $n = shift @p;
        if ($n == 0) { ($fg, $bg, $bold, $rev) = (-1, -1, 0, 0); }
        elsif ($n == 1) { $bold = 1; }
        elsif ($n == 22) { $bold = 0; }
        elsif ($n == 7) { $rev = 1; }
        elsif ($n == 27) { $rev = 0; }
        elsif ($n >= 30 && $n <= 37) { $fg = $n - 30; }
        elsif ($n >= 90 && $n <= 97) { $fg = $n - 90 + 8; }
        elsif ($n == 39) { $fg = -1; }
        elsif ($n >= 40 && $n <= 47) { $bg = $n - 40; }
        elsif ($n >= 100 && $n <= 107) { $bg = $n - 100 + 8; }
        elsif ($n == 49) { $bg = -1; }
        elsif (($n == 38 || $n == 48) && @p >= 2 && $p[0] == 5) {
          shift @p;
          my $c = shift @p;
          if ($n == 38) { $fg = $c; } else { $bg = $c; }
        }
      }
    } elsif ($line =~ s/^\e[^\[]//) {
      # charset shifts and the like: no cell
    } else {
      my $ch = substr($line, 0, 1, '');
      $text .= $ch;
      my $f = $fg < 0 ? 7 : $fg;
      my $b = $bg < 0 ? 0 : $bg;
      push @cells, "$f/$b" . ($bold ? '+b' : '') . ($rev ? '+r' : '');
    }
  }
  while (@cells && length $text < $width) {
    $text .= ' ';
    push @cells, $cells[-1];
  }
  for my $i (0 .. $#cells) {
    next unless substr($text, $i, 1) eq ' ';
    my ($f, $b, $flags) = $cells[$i] =~ m{^(\d+)/(\d+)(.*)$};
    $cells[$i] = $flags =~ /\+r/ ? "$f/-+r" : "-/$b";
  }
  # A masked part is all one: a figure of another width changes nothing.
  if (exists $mask{$row} && length $text > $mask{$row}) {
    my $from = $mask{$row};
    substr($text, $from) = '#' x (length($text) - $from);
    $cells[$_] = '#' for grep { $_ >= $from } 0 .. $#cells;
  }
  my @runs;
  for my $c (@cells) {
    if (@runs && $runs[-1][0] eq $c) { $runs[-1][1]++; } else { push @runs, [$c, 1]; }
  }
  print "$text\n", join(' ', map { "$_->[0]*$_->[1]" } @runs), "\n";
  $row++;
}
